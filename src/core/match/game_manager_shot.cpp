// Taps, shots, goals, the loss, and the hit effects.
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_hooks.hpp"
#include "core/match/recover.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <algorithm>

namespace vt {
namespace {

// Turns taps into shots and settles their outcome as a goal, a pass or a loss. OnTouch hands the
// front of BallsList to ShootDot, which launches that ball and slides the next one to x 0. A
// scored ball comes back through OnDespawnedDotOnTarget, which counts it and ends the level at the
// last one, while GameOver ends it as a loss. Both endings set isGameOver, and while it is set
// OnTouch shoots nothing.
constexpr float kSlideSeconds = 0.3f;

void resetChildPoses(GameObject& o) {
  for (const auto& child : o.children()) {
    child->setPosition(glm::vec3(0.f));
    child->setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  }
}

void playParticles(GameObject& o) {
  if (auto* emitter = o.getComponent<ParticleEmitter>()) emitter->Play();
}

// A spare effect of that template from "PSPool", else a new copy; named like the template so
// that it is found again once it is back.
GameObject& effectFromPool(Scene& scene, GameObject* poolRoot, const ObjectTemplate& effectTemplate) {
  GameObject* effect = nullptr;
  if (GameObject* pool = poolRoot ? poolRoot->findChild("PSPool") : nullptr) {
    for (const auto& child : pool->children()) {
      // A child already due to be destroyed is passed over, as it would vanish while in use.
      if (child->name() == effectTemplate.name && !child->destroyPending()) {
        // It stays under PSPool for now; until playEffectAt gives it another parent, a second
        // search would pick the same one.
        effect = child.get();
        break;
      }
    }
  }
  if (!effect) effect = &scene.instantiate(effectTemplate);
  resetChildPoses(*effect);
  effect->setName(effectTemplate.name);
  return *effect;
}

}  // namespace

void GameManager::OnTouch(glm::vec2 v) {
  // A queued ball can only vanish if something outside the match destroyed it.
  std::erase_if(BallsList, [](const ComponentRef<DotManager>& b) { return !b; });
  const glm::vec2 screen = glm::vec2(scene().input().screenSize());
  // With y counted from the bottom, the top and right tenths of the screen shoot nothing: on 1080
  // by 1920, a tap needs x below 972 and y below 1728.
  if (v.y < 0.9f * screen.y && v.x < 0.9f * screen.x && !isGameOver && canShoot && !BallsList.empty()) {
    ShootDot(*BallsList.front().get());
  }
}

void GameManager::ShootDot(DotManager& dm) {
  for (const auto& queued : BallsList) {
    if (DotManager* ball = queued.get()) scene().tweens().killAll(ball->gameObject().handle());
  }
  std::erase_if(BallsList, [&dm](const ComponentRef<DotManager>& b) { return b.refersTo(&dm); });

  GameObject& shot = dm.gameObject();
  shot.setPosition({0.f, dotY, shot.position().z});
  setBallShare(dm, 1.f);
  dm.Shoot();
  if (dm.trailFX) dm.trailFX->setActive(true);
  // Every hint asks for a shot (the super one shows as the bar fills and turns super balls on, so
  // the next shot is a super one): a shot has done what a shown hint asked.
  callHook(matchHooks().hud.shotTaken);

  if (!BallsList.empty()) {
    GameObject* next = &BallsList.front()->gameObject();
    scene().tweens().to(
        next->handle(), [next] { return next->position().x; },
        [next](float x) {
          glm::vec3 p = next->position();
          p.x = x;
          next->setPosition(p);
        },
        0.f, kSlideSeconds);
    // It grows to its size in play as it slides up; the tween is the ball's, so a shot stops it.
    if (DotManager* front = BallsList.front().get(); front->Ball && waitingBallShare < 1.f) {
      GameObject* model = front->Ball;
      const float full = ballModelScale;
      scene().tweens().to(
          next->handle(), [model] { return model->localScale().x; },
          [model](float s) { model->setLocalScale(glm::vec3(s)); }, full, kSlideSeconds);
    }
  }
  callHook(matchHooks().listener.ballReady);
}

void GameManager::OnDespawnedDotOnTarget(DotManager& t) {
  countDespawner += 1;
  const MatchHooks& hooks = matchHooks();
  callHook(hooks.hud.ballHome);
  callHook(hooks.listener.ballScored);
  PlaySound(isSuperBall ? Cue::SuperHit : Cue::Hit);
  if (t.Ball) PlayHitGoalPS(t);
  if (Recover::Instance) Recover::Instance->SetInPool(t.gameObject());

  if (countDespawner == LEVEL.ballNumber && !isGameOver) success = true;
  if (success) {
    if (isGameOver) {
      callHook(hooks.listener.puzzlePoint);
      return;
    }
    PlaySound(Cue::Pass);
    isGameOver = true;
    callHook(hooks.hud.showResult, Level, true);
    UmengData_pass();
    callHook(hooks.listener.levelPassed, Level, UmengDataNum);
  }
  if (!isGameOver && !isSuperBall) AddPower();
  callHook(hooks.listener.puzzlePoint);
}

void GameManager::GameOver() {
  sequence.kill();
  log::info("GameOver");
  StopAllCoroutines();
  PlaySound(Cue::Fail);
  isGameOver = true;
  callHook(matchHooks().hud.showResult, Level, false);
  UmengData_fail();
}

GameObject& GameManager::GetHitGoalPSFromPool() { return effectFromPool(scene(), Pool, *HitGoalPS); }

GameObject& GameManager::GetHitPlayerPSFromPool() { return effectFromPool(scene(), Pool, *HitPlayerPS); }

namespace {

void playEffectAt(GameObject& effect, const DotManager& t, GameObject* parent) {
  effect.setPosition(t.Ball ? t.Ball->position() : t.gameObject().position());
  effect.setParent(parent, true);
  effect.setActive(true);
  playParticles(effect);
  // One level of children is enough, because effectTemplate hangs its extra emitters directly on
  // the effect.
  for (const auto& child : effect.children()) {
    child->setActive(true);
    playParticles(*child);
  }
}

}  // namespace

void GameManager::PlayHitGoalPS(DotManager& t) { playEffectAt(GetHitGoalPSFromPool(), t, PSsParent); }

void GameManager::PlayHitPlayerPS(DotManager& t) { playEffectAt(GetHitPlayerPSFromPool(), t, PSsParent); }

}  // namespace vt
