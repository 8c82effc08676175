#include "screens/game_ui.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/saved_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/label.hpp"
#include "rewards/level_gift/level_gift.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "screens/game_pause.hpp"
#include "services/settings/setting_manager.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

void setLabel(const ui::Ref<ui::Label>& ref, std::string text) {
  if (ui::Label* label = ref.get()) label->setText(std::move(text));
}

}  // namespace

void GameUI::start() {
  SetShown(settingBtn, SettingManager::Instance != nullptr);
  SetShown(missionBtn, MissionManager::Instance != nullptr);
}

void GameUI::SetUI() {
  setLabel(thisLevelTxt, R3::strings::TxtLevelNum.Format(thisLevel));
  setLabel(ballNumTxt, std::to_string(ballNum));
  Store& store = SavedState::store();
  if (store.getInt(kTour01, 0) == 0) {
    SetShown(tourobj1, true);
    store.setInt(kTour01, 1);
  }
  if (thisLevel == 2) {
    // Reads the key before the next line sets it, so the hint shows on the first build of level 2
    // and is hidden on later ones.
    SetShown(tourobj2, store.getInt(kTour02, 0) != 1);
    store.setInt(kTour02, 1);
  }
}

void GameUI::ResetBallNum() {
  --ballNum;
  setLabel(ballNumTxt, std::to_string(ballNum));
  popAge_ = 0.0;
}

void GameUI::update() {
  const double dt = scene().clock().unscaledDeltaTime();
  if (popAge_ >= 0.0) {
    popAge_ += dt;
    // Clamped to 1 so that a long frame still ends on the rest size. With popScale 1.3 the scale
    // is 1, 1.3 and 1 at t 0, 0.5 and 1.
    const double t = std::min(1.0, popAge_ / juice.popSeconds);
    // Up fast and back, ending exactly at rest.
    const float s = 1.f + (juice.popScale - 1.f) * static_cast<float>(std::sin(std::numbers::pi * t));
    if (ui::Widget* pill = ballPill.get()) pill->setScale({s, s});
    if (t >= 1.0) popAge_ = -1.0;
  }
  ui::Image* glow = powerGlow.get();
  const ui::Image* fill = powerFill.get();
  if (!glow || !fill) return;
  // Runs from 0 at glowFrom to 1 on a full bar: with glowFrom 0.7, a fill of 0.85 gives 0.5.
  // glowFrom must stay below 1, as 1 would divide by zero.
  const float near = (fill->fillAmount() - juice.glowFrom) / (1.f - juice.glowFrom);
  if (near <= 0.f) {
    glowAge_ = 0.0;
    glow->setActive(false);
    return;
  }
  glowAge_ += dt;
  // Swings between 0.5 and 1. As glowAge_ restarts below the threshold, each glow begins near
  // 0.75.
  const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * juice.glowPulsesPerSecond * glowAge_));
  glow->setAlpha(std::min(1.f, near) * pulse);
  glow->setActive(true);
}

void GameUI::ShowTour03() {
  Store& store = SavedState::store();
  if (store.getInt(kTour03, 0) == 1) return;
  SetShown(tourobj3, true);
  store.setInt(kTour03, 1);
}

void GameUI::UIShow() {
  SetTouchGate(*this, false);
  SetShown(gameUI, true);
  SetUI();
}

void GameUI::UIHide() { SetShown(gameUI, false); }

void GameUI::HideTour() {
  SetShown(tourobj1, false);
  SetShown(tourobj2, false);
  SetShown(tourobj3, false);
}

void GameUI::OpenSettingUI() { OpenWindow(SettingManager::Instance, &SettingManager::UIShow, "OpenSettingUI"); }
void GameUI::OpenMissionUI() { OpenWindow(MissionManager::Instance, &MissionManager::UIShow, "OpenMissionUI"); }
void GameUI::PauseGame() {
  if (GamePause* pause = GamePause::Instance) pause->UIShow();
}
void GameUI::OpenLevelGiftUI() { OpenWindow(LevelGift::Instance, &LevelGift::UIShow, "OpenLevelGiftUI"); }

}  // namespace vt
