// Set-up of the field: defenders on the ring, the keeper, their models, and the ball queue.
#include "core/match/chara_manager.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_hooks.hpp"
#include "core/match/recover.hpp"
#include "core/skins/skin_data.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

namespace vt {
namespace {

constexpr int kDefenderLayer = 0;
constexpr int kBallLayer = 12;

void hideSprite(GameObject& o) {
  if (auto* dm = o.getComponent<DotManager>(); dm && dm->DotSprite) dm->DotSprite->enabled = false;
}

void enableCircleCollider(GameObject& o) {
  if (auto* collider = o.getComponent<CircleCollider2D>()) collider->enabled = true;
}

// A spare from `pool` that is not already on its way out.
GameObject* spareNamed(GameObject* pool, const std::string& name) {
  if (!pool) return nullptr;
  for (const auto& child : pool->children()) {
    // The name tells which model an object wears, because CreateChara renames the holder after it.
    if (child->name() == name && !child->destroyPending()) return child.get();
  }
  return nullptr;
}

GameObject* holderOf(const GameObject* poolRoot, const char* name) {
  return poolRoot ? poolRoot->findChild(name) : nullptr;
}

// A new player's skin: the catalogue's first, at its first level.
SkinInPlay firstSkin() {
  const SkinData* catalogue = SkinData::Instance;
  if (!catalogue || catalogue->EditSkinsDatas.empty()) return {};
  return {&catalogue->EditSkinsDatas.front(), 1};
}

}  // namespace

void GameManager::startRunningAnimation(GameObject& t) {
  // The model is looked up by position, as child index 1, so the order of the holder's children
  // matters.
  GameObject* model = t.child(1);
  if (!model) return;
  if (auto* animator = model->getComponent<Animator>()) {
    animator->Play("Running", 0, 0.f);
    animator->SetFloat("Speed_f", 0.6f);
  }
}

void GameManager::CreateCharasOnGround() {
  canShoot = false;
  const float r = positionTouchBorder;
  const int n = LEVEL.playerNumber;
  GameObject* pivot = containerParent();
  for (int i = 0; i < n; ++i) {
    // The pivot turns while each defender is placed at the same world point, and parenting to the
    // container then fixes it at that angle: four defenders get 0, 90, 180 and 270 degrees. With n
    // = 0 the loop body, and its division, does not run.
    pivot->setEulerAngles({0.f, 0.f, static_cast<float>(i) * 360.f / static_cast<float>(n)});
    ChangePerson();
    GameObject& defender = GetDefenderFromPool();
    // Activation must come before the collider and body steps, since Reset turns the collider off
    // and makes the body dynamic.
    defender.setActive(true);
    defender.setLayer(kDefenderLayer);
    defender.setPosition({0.f, -r, 0.f});
    // Moving out of DefenderPool keeps the next search from returning this same defender.
    defender.setParent(container, true);
    hideSprite(defender);
    enableCircleCollider(defender);
    defender.setTag("Defender");
    auto* dm = defender.getComponent<DotManager>();
    // The flag stays with the object, so a reused defender keeps its model and a second one is not
    // attached.
    if (dm && !dm->withModel) {
      CreateChara(defender);
      dm->withModel = true;
    }
    startRunningAnimation(defender);
    if (dm) dm->ActivateTrail();
  }

  if (LEVEL.keeper != 0) {
    ChangePerson();
    GameObject& keeper = GetKeeperFromPool();
    keeper.setLayer(kDefenderLayer);
    if (goalKeeperPosition) keeper.setPosition(goalKeeperPosition->position());
    keeper.setParent(container, true);
    hideSprite(keeper);
    enableCircleCollider(keeper);
    keeper.setTag("GoalKeeper");
    // KeeperParent is the final parent. ActivateTrail is not called for the keeper, so nothing in
    // this block makes its body fixed.
    keeper.setParent(KeeperParent, true);
    auto* dm = keeper.getComponent<DotManager>();
    if (dm && !dm->withModel) {
      CreateChara(keeper);
      dm->withModel = true;
    }
    startRunningAnimation(keeper);
  }

  // Comes last because each sway routine takes its defender's distance from the pivot as the
  // starting radius.
  SmoothDecal();
}

void GameManager::ChangePerson() {
  const auto& inPlay = matchHooks().skinInPlay;
  const SkinInPlay played = inPlay ? inPlay() : firstSkin();
  const EditSkinData* skin = played.skin;
  if (!skin) return;
  const int L = played.level;
  if (L < 2) {
    personThisLevel = skin->model01;
    return;
  }
  switch (scene().random().range(0, L)) {
    case 0: personThisLevel = skin->model01; break;
    case 1: personThisLevel = skin->model02; break;
    case 2: personThisLevel = skin->model03; break;
    default: break;  // levels above 3 do not exist; the previous pick stays
  }
}

GameObject& GameManager::GetDefenderFromPool() {
  if (GameObject* spare = spareNamed(holderOf(Pool, "DefenderPool"), personThisLevel)) {
    spare->setActive(true);
    return *spare;
  }
  // The caller attaches a model to a new defender when withModel is false. defenderTemplate must
  // be set by then.
  return scene().instantiate(*defenderTemplate);
}

GameObject& GameManager::GetKeeperFromPool() {
  if (GameObject* spare = spareNamed(holderOf(Pool, "KeeperPool"), personThisLevel)) {
    spare->setActive(true);
    return *spare;
  }
  return scene().instantiate(*keeperTemplate);
}

// Unlike the other two getters, this one takes the first spare under any name and leaves
// activation to the caller.
GameObject& GameManager::GetBallsFromPool() {
  if (GameObject* pool = holderOf(Pool, "BallPool")) {
    for (const auto& child : pool->children()) {
      if (!child->destroyPending()) return *child;
    }
  }
  return scene().instantiate(*ballTemplate);
}

void GameManager::CreateChara(GameObject& t) {
  const ObjectTemplate* model = scene().findTemplate(personThisLevel);
  // A missing model stops the set-up with an exception, before anything has been attached to the
  // holder.
  if (!model) throw std::runtime_error("no character model named \"" + personThisLevel + "\" is loaded");
  GameObject& chara = scene().instantiate(*model);
  chara.setName(personThisLevel);
  if (auto* manager = chara.getComponent<CharaManager>()) manager->isUI = false;

  chara.setPosition(t.position() + glm::vec3(0.f, 0.f, 0.5f));
  chara.setRotation(t.rotation() * glm::angleAxis(glm::radians(-90.f), glm::vec3(1.f, 0.f, 0.f)));
  chara.setParent(&t, true);
  // Set after parenting, so that 2 is the final local scale whatever re-parenting did to it.
  chara.setLocalScale(glm::vec3(2.f));
  if (auto* animator = chara.getComponent<Animator>()) animator->SetFloat("Speed_f", 0.6f);
  chara.setTag("Chara");

  // This name is what spareNamed compares once the holder is pooled.
  t.setName(personThisLevel);
  for (MeshRenderer* mesh : chara.getComponentsInChildren<MeshRenderer>(true)) mesh->enabled = true;
}

void GameManager::CreateListDots() {
  BallsList.clear();
  for (int i = 0; i < LEVEL.ballNumber; ++i) {
    GameObject& ball = GetBallsFromPool();
    ball.setName("Ball");
    ball.setActive(true);
    ball.setLayer(kBallLayer);
    ball.setParent(BallParent, true);
    auto* dm = ball.getComponent<DotManager>();
    // A ball without a DotManager is left out of the queue but still uses up its slot i.
    if (!dm) continue;
    if (dm->trailFX) dm->trailFX->setActive(false);
    if (dm->superFx) dm->superFx->setActive(isSuperBall);
    const glm::vec4 color = PaletteColor();
    if (dm->Ball) {
      if (auto* mesh = dm->Ball->getComponent<MeshRenderer>()) mesh->tint = color;
    }
    if (dm->trailFX) {
      if (auto* particles = dm->trailFX->getComponent<ParticleEmitter>()) particles->startColor = color;
      if (auto* trail = dm->trailFX->getComponent<TrailRenderer>()) trail->startColor = color;
    }
    if (dm->DotSprite) dm->DotSprite->enabled = false;

    if (sizeDot == 0.f && dm->DotSprite) {
      // Every ball keeps its template's sprite and scale, so any of them measures the template.
      sizeDot = 1.1f * dm->DotSprite->worldWidth();
    }
    // With sizeDot = 1.1 the balls go to x = -1.1, -2.2, -3.3 and so on; the front one is moved to
    // 0 after the loop, so the second waits two spacing units from it.
    ball.setPosition({-static_cast<float>(i + 1) * sizeDot, dotY, 0.f});
    setBallShare(*dm, i == 0 ? 1.f : waitingBallShare);
    BallsList.emplace_back(*dm);
  }
  if (!BallsList.empty()) {
    DotManager* front = BallsList.front().get();
    front->gameObject().setPosition({0.f, dotY, 0.f});
  }
}

void GameManager::setBallShare(DotManager& dm, float share) const {
  // Computed from ballModelScale, not from the current scale, so repeated calls do not compound.
  if (dm.Ball) dm.Ball->setLocalScale(glm::vec3(ballModelScale * share));
}

}  // namespace vt
