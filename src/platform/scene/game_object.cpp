/*
 * Keeps one node of the scene tree: its links to parent and children, its active state, components
 * and transform. Transform setters store local values and call markWorldDirty, which flags the
 * whole subtree; the world getters recompute through the parent chain when asked and cache the
 * result. World setters first convert their value into the parent's space. Changes to the tree or
 * active state go through the Scene, and while it walks the tree, setActive is deferred and
 * setParent refused.
 */
#include "platform/scene/game_object.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// Brings an angle into [0, 360): -30 gives 330 and 725 gives 5. The second test catches tiny
// negatives: -0.000001 + 360 rounds to exactly 360 in float and becomes 0.
float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  if (d >= 360.f) d -= 360.f;
  return d;
}

// Rotation applied about z, then x, then y, as the Euler angles of the editor read.
glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// m[col][row]; R = Ry * Rx * Rz.
bool awayFromGimbalLock(const glm::mat3& m) { return std::abs(m[2][1]) < 0.99999f; }

float eulerZRadians(const glm::mat3& m) { return awayFromGimbalLock(m) ? std::atan2(m[0][1], m[1][1]) : 0.f; }

// m[2][1] is -sin x, so asin recovers x, and the clamp keeps rounding past 1 from turning it into
// NaN. Near x = 90 or -90 degrees the y and z turns share an axis, so z is reported as 0 and y
// carries the combined turn.
glm::vec3 eulerFromQuat(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  const float x = std::asin(std::clamp(-r12, -1.f, 1.f));
  const float y = awayFromGimbalLock(m) ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, eulerZRadians(m)));
  return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first, last-first, then our own components.
  while (!children_.empty()) children_.pop_back();
  // The scene hears of each component while its pointer is still valid. Destructors such as
  // Collider2D's still call scene(), so the scene must outlive its objects.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) scene_->forgetComponent(it->get());
  components_.clear();
}

void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (scene_->walking()) {
    scene_->deferActive(*this, active);
    return;
  }
  if (activeSelf_ == active) return;
  // Taken before the flag flips so that propagateActive can compare: under an inactive parent both
  // values are false and no change is reported.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  scene_->treeChanged();
  propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  scene_->onActiveChanged(*this, now);
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::findChild(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  // Moving under itself or a descendant would close a loop, and walks up parent_ would then never
  // end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  if (scene_->walking()) {
    log::error(
        "setParent(\"{}\"): refused while the scene walks its tree (in onEnable, onDisable or onDestroy); "
        "use scene().afterWalk([...] {{ ....setParent(...); }}) instead",
        name_);
    return;
  }
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = activeInHierarchy();

  // Its place in tree order changes, so it leaves the registries and joins again where it lands.
  scene_->treeChanged();
  if (wasActive) scene_->registry_.removeSubtree(*this);
  // The erase below drops the old list's reference, which may be the last one, so this pointer
  // keeps the object alive until the new list takes it.
  std::shared_ptr<GameObject> self = shared_from_this();
  auto& oldSiblings = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(oldSiblings, self);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
  const bool nowActive = activeInHierarchy();
  if (nowActive) scene_->registry_.addSubtree(*this);

  if (worldPositionStays) {
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
    // Undoes the new parent's scale per axis: a world scale of 6 under a parent of 2 becomes 3. A
    // zero parent axis gives 0 rather than a division by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.f);
    localRotation_ = parent ? glm::inverse(parent->rotation()) * worldRot : worldRot;
    markWorldDirty();
    setPosition(worldPos);
  } else {
    markWorldDirty();
  }
  if (nowActive != wasActive) scene_->notifyActiveChanged(*this, nowActive);
}

void GameObject::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  markWorldDirty();
}

void GameObject::setLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  markWorldDirty();
}

void GameObject::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markWorldDirty();
}

glm::vec3 GameObject::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void GameObject::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

// Scale applies first, then rotation, translation and the parent's matrix. The reference is to the
// cache, so its contents change when a later call recomputes it.
const glm::mat4& GameObject::worldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 GameObject::position() const {
  // worldMatrix() leaves positionDirty_ alone, so worldPosition_ can be stale while the matrix is
  // clean; the matrix has to be tried first.
  if (!worldDirty_) return glm::vec3(world_[3]);
  if (positionDirty_) {
    // worldMatrix() makes parent * T * R * S. The last column of T * R * S is T's, whatever R and
    // S are (for a finite rotation), so the product's is the parent's matrix times T's column,
    // summed in the order the matrix product sums it.
    const glm::vec4 t = glm::translate(glm::mat4(1.f), localPosition_)[3];
    const glm::quat& r = localRotation_;
    // In the full product a NaN or infinity times the last column's zeros gives NaN, which the
    // shortcut would miss, so this case takes the real matrix.
    if (!std::isfinite(r.w) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) {
      return glm::vec3(worldMatrix()[3]);
    }
    if (parent_) {
      const glm::mat4& p = parent_->worldMatrix();
      worldPosition_ = glm::vec3(p[0] * t[0] + p[1] * t[1] + p[2] * t[2] + p[3] * t[3]);
    } else {
      worldPosition_ = glm::vec3(t);
    }
    positionDirty_ = false;
  }
  return worldPosition_;
}

void GameObject::setPosition(const glm::vec3& world) {
  if (parent_) {
    localPosition_ = glm::vec3(parent_->inverseWorldMatrix() * glm::vec4(world, 1.f));
  } else {
    localPosition_ = world;
  }
  markWorldDirty();
}

const glm::mat4& GameObject::inverseWorldMatrix() const {
  if (inverseDirty_) {
    inverseWorld_ = glm::inverse(worldMatrix());
    inverseDirty_ = false;
  }
  return inverseWorld_;
}

glm::quat GameObject::rotation() const {
  if (rotationDirty_) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

// Solves parent * local = world for local: under a parent turned 90 degrees about z, a wanted 120
// is stored as 30.
void GameObject::setRotation(const glm::quat& world) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 GameObject::eulerAngles() const { return eulerFromQuat(rotation()); }

float GameObject::eulerAngleZ() const {
  // The same steps as eulerFromQuat takes for z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation()));
  return wrapDegrees(glm::degrees(eulerZRadians(m)));
}
void GameObject::setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 GameObject::lossyScale() const {
  if (scaleDirty_) {
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    scaleDirty_ = false;
  }
  return worldScale_;
}

void GameObject::markWorldDirty() {
  // Children may hold a clean matrix made from an older one of ours even when we are dirty.
  worldDirty_ = true;
  inverseDirty_ = true;
  rotationDirty_ = true;
  scaleDirty_ = true;
  positionDirty_ = true;
  // Colliders compare this number with the one they last synced at, so a change to a local value
  // that skipped this method would not reach their bodies.
  ++transformVersion_;
  for (const auto& c : children_) c->markWorldDirty();
}

void GameObject::attachComponent(std::unique_ptr<Component> component, bool everyFrame) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->onComponentAdded(*raw, everyFrame);
}

// Lists an object's own components before those of its children. The first test covers inactive
// ancestors; below that, checking activeSelf_ is enough to prune a branch.
void GameObject::collectComponents(std::vector<Component*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_) out.push_back(c.get());
  for (const auto& child : children_) {
    if (includeInactive || child->activeSelf_) child->collectComponents(out, includeInactive);
  }
}

}  // namespace vt
