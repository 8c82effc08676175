/*
 * Takes used match objects back into holders that are plain children of the pool root, chosen by
 * tag. SetInPool deactivates an object and resets its pose before moving it; if the holder is
 * missing, the object keeps its old parent.
 */
#include "core/match/recover.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/scene.hpp"

namespace vt {
namespace {

void resetPose(GameObject& o) {
  o.setPosition(glm::vec3(0.f));
  o.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void disableCollider(GameObject& o) {
  if (auto* collider = o.getComponent<CircleCollider2D>()) collider->enabled = false;
}

}  // namespace

void Recover::awake() { Instance = this; }

Recover::~Recover() {
  // A later pool keeper may have taken the field over, so only the registered one clears it.
  if (Instance == this) Instance = nullptr;
}

GameObject* Recover::holder(const std::string& name) const { return gameObject().findChild(name); }

void Recover::SetInPool(GameObject& Obj) {
  Obj.setActive(false);
  resetPose(Obj);
  if (Obj.compareTag("PS")) {
    if (GameObject* pool = holder("PSPool")) Obj.setParent(pool, true);
    // An effect's direct children are reset as well; deeper descendants keep their pose.
    for (const auto& child : Obj.children()) resetPose(*child);
  } else if (Obj.compareTag("GoalKeeper")) {
    if (GameObject* pool = holder("KeeperPool")) Obj.setParent(pool, true);
    // Characters rest with their circle collider off, so reusing one means enabling it again.
    disableCollider(Obj);
  } else if (Obj.compareTag("Defender")) {
    if (GameObject* pool = holder("DefenderPool")) Obj.setParent(pool, true);
    disableCollider(Obj);
  } else if (Obj.compareTag("Ball")) {
    if (GameObject* pool = holder("BallPool")) Obj.setParent(pool, true);
  } else if (Obj.compareTag("Dot")) {
    scene().destroy(Obj);
  }
}

void Recover::ClearChara() {
  for (const char* name : {"KeeperPool", "DefenderPool"}) {
    GameObject* pool = holder(name);
    if (!pool) continue;
    for (const auto& child : pool->children()) scene().destroy(*child);
  }
}

}  // namespace vt
