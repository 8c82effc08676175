// The power bar and super balls.
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_hooks.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace vt {
namespace {

constexpr float kChargePerGoal = 0.05f;
constexpr double kSuperBallCloseDelay = 0.1;

void saveSuperMode(int on) {
  if (SavedState::attached()) SavedState::store().setInt(keys::SuperMode.name, on);
}

}  // namespace

void GameManager::AddPower() {
  if (superBallVal < 1.f) {
    superBallVal += kChargePerGoal;
  } else {
    isSuperBall = true;
    superBallVal = 0.f;
    SuperBallOpen();
    callHook(matchHooks().hud.superBallReady);
  }
  setPowerBarFill();
}

void GameManager::SuperBallOpen() {
  saveSuperMode(1);
  SetSuperTrack(true);
  ChangeFX(true);
}

void GameManager::ChangeFX(bool bo) {
  // Balls that GameOverLogic has retagged "Dot" are not found here.
  for (GameObject* ball : scene().findWithTag("Ball")) {
    auto* dm = ball->getComponent<DotManager>();
    if (dm && dm->superFx) dm->superFx->setActive(bo);
  }
}

void GameManager::StartCloseSuperBall() { StartCoroutine(SuperBallClose()); }

Routine GameManager::SuperBallClose() {
  // isSuperBall stays true during the wait, so another defender hit within that 0.1 s is still
  // handled as a super-ball hit.
  co_await wait(kSuperBallCloseDelay);
  isSuperBall = false;
  ChangeFX(false);
  saveSuperMode(0);
  SetSuperTrack(false);
}

}  // namespace vt
