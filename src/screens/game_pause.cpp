#include "screens/game_pause.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "screens/main_ui.hpp"
#include "window_kit/screen_support.hpp"

namespace vt {

void GamePause::onApplicationPause(bool paused) {
  // Coming back from the background sets the match's clock going again (the match controller
  // handles the pause before this); a paused match stays paused.
  if (!paused && isShown()) scene().clock().setTimeScale(0);
}

bool GamePause::isShown() const { return IsShown(pauseUI); }

void GamePause::UIShow() {
  if (isShown()) return;
  log::info("GamePause: paused");
  scene().clock().setTimeScale(0);
  SetTouchGate(*this, true);
  SetShown(pauseUI, true);
  PlayButtonSound();
}

void GamePause::release() {
  SetShown(pauseUI, false);
  scene().clock().setTimeScale(1);
}

void GamePause::UIHide() {
  if (!isShown()) return;
  log::info("GamePause: resumed");
  release();
  SetTouchGate(*this, false);
  PlayButtonSound();
}

void GamePause::BtnHome() {
  if (!isShown()) return;
  log::info("GamePause: home");
  release();
  if (MainUI* main = MainUI::Instance) main->LeaveMatch();
}

}  // namespace vt
