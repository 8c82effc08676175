#include "screens/game_ui.hpp"

#include <string>

#include "core/saved_state.hpp"
#include "platform/ui/label.hpp"
#include "screens/screen_hooks.hpp"
#include "screens/screen_support.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

void setLabel(const ui::WidgetRef& ref, std::string text) {
  if (auto* label = dynamic_cast<ui::Label*>(ref.get())) label->setText(std::move(text));
}

}  // namespace

GameUI::~GameUI() {
  if (Instance == this) Instance = nullptr;
  if (hook::GameUI::instance == this) hook::GameUI::instance = nullptr;
}

void GameUI::awake() {
  Instance = this;
  hook::GameUI::instance = this;
}

void GameUI::start() {
  SetShown(settingBtn, screen_hook::SettingManager::instance != nullptr);
  SetShown(missionBtn, screen_hook::MissionManager::instance != nullptr);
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
    SetShown(tourobj2, store.getInt(kTour02, 0) != 1);
    store.setInt(kTour02, 1);
  }
}

void GameUI::ResetBallNum() {
  --ballNum;
  setLabel(ballNumTxt, std::to_string(ballNum));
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

void GameUI::OpenSettingUI() { OpenWindow<screen_hook::SettingManager>("OpenSettingUI"); }
void GameUI::OpenMissionUI() { OpenWindow<screen_hook::MissionManager>("OpenMissionUI"); }
void GameUI::OpenLevelGiftUI() { OpenWindow<screen_hook::LevelGift>("OpenLevelGiftUI"); }

}  // namespace vt
