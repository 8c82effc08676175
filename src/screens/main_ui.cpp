#include "screens/main_ui.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/late_taps.hpp"
#include "core/saved_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/label.hpp"
#include "screens/game_ui.hpp"
#include "economy/box/box_manager.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "services/share/share_manager.hpp"
#include "rewards/level_gift/level_gift.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/settings/setting_manager.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {

void MainUI::awake() {
  Store& store = SavedState::store();
  // Written only when absent, so a returning player's stored progress survives the launch.
  if (!store.has(kLevelPlayed)) store.setInt(kLevelPlayed, keys::LEVEL_PLAYED.defaultInt);
  if (!store.has(kLevel)) store.setInt(kLevel, keys::LEVEL.defaultInt);
  // Read once and cached: a change to the stored value during the run does not reach the button
  // through this class.
  rateRefused_ = store.getInt(kAutoShowRate, keys::AutoShowRate.defaultInt) == 1;
}

void MainUI::start() {
  SetTouchGate(*this, true);
  if (GameManager* game = GameManager::Instance()) game->Level = lastLevel();
  if (auto* coins = CoinsManager::Instance) coins->CoinsUIShow();
  setLevelText(lastLevel());
  // The rate button is decided once per run; the others follow whether their window exists.
  SetShown(rateBtn, !rateRefused_ && RateUsManger::instance);
  SetShown(shareBtn, ShareManager::Instance != nullptr);
  SetShown(settingBtn, SettingManager::Instance != nullptr);
  // A scene may keep the player's skins without their window (tests of the match).
  SetShown(skinBtn, SkinManager::Instance && SkinManager::Instance->SkinUI.root());
  SetShown(boxBtn, BoxManager::Instance != nullptr);
  SetShown(ballBtn, BoxManager::Instance != nullptr);
  SetShown(puzzleBtn, ExtraReward::Instance != nullptr);
  SetShown(missionBtn, MissionManager::Instance != nullptr);
  if (!LevelGift::Instance) SetShown(LevelGiftBtn, false);
}

int MainUI::lastLevel() const { return SavedState::store().getInt(kLevelPlayed, keys::LEVEL_PLAYED.defaultInt); }

bool MainUI::isShown() const {
  const ui::Widget* root = mainUI.get();
  return root && root->activeSelf();
}

void MainUI::PlayLevel(int level, bool fromSuccess) { startLevel(level, fromSuccess, MatchStart::Shots::AsBefore, {}); }

void MainUI::GameStart() {
  // A slow double tap on Play must not shoot with its second tap.
  std::vector<ui::Rect> lateTapAreas;
  if (ui::Widget* screen = mainUI.get()) lateTapAreas = ButtonAreas(*screen);
  start(std::move(lateTapAreas));
}

void MainUI::StartAtLaunch() { start({}); }

void MainUI::start(std::vector<ui::Rect> lateTapAreas) {
  startLevel(lastLevel(), true, MatchStart::Shots::AtOnce, std::move(lateTapAreas));
  UIHide();
  if (GameUI::Instance) GameUI::Instance->UIShow();
  PlayButtonSound();
}

void MainUI::UIShow() {
  SetTouchGate(*this, true);
  // Read again, since the stored level may have moved on since start filled the label.
  setLevelText(lastLevel());
  SetShown(mainUI, true);
  if (auto* coins = CoinsManager::Instance) coins->CoinsUIShow();
  if (GameUI::Instance) GameUI::Instance->UIHide();
  if (auto* tiles = RandomAppsManager::Instance) tiles->RandomAppsHide();
}

void MainUI::UIHide() {
  SetTouchGate(*this, false);
  SetShown(mainUI, false);
  if (auto* coins = CoinsManager::Instance) coins->CoinsUIHide();
}

void MainUI::LeaveMatch() {
  if (GameManager* game = GameManager::Instance()) {
    game->StartMatch({.level = lastLevel(), .lastWasSuccess = false, .storeLevel = false, .shots = MatchStart::Shots::AsBefore, .lateTapAreas = {}});
  }
  UIShow();
  PlayButtonSound();
}

void MainUI::OpenSettingUI() { OpenWindow(SettingManager::Instance, &SettingManager::UIShow, "OpenSettingUI"); }
void MainUI::OpenRateUI() { OpenWindow(RateUsManger::instance, &RateUsManger::RateUIShow, "OpenRateUI"); }
void MainUI::ShareString() { OpenWindow(ShareManager::Instance, &ShareManager::ShareString, "ShareString"); }

void MainUI::OpenSkinUI() {
  SkinManager* skins = SkinManager::Instance;
  // A skin manager may exist without a window. Passing null then sends OpenWindow down its logging
  // branch, by the same test that hides the button in start.
  OpenWindow(skins && skins->SkinUI.root() ? skins : nullptr, &SkinManager::UIShow, "OpenSkinUI");
}
void MainUI::OpenBoxUI() { OpenWindow(BoxManager::Instance, &BoxManager::UIShow, "OpenBoxUI"); }
void MainUI::OpenBallUI() { OpenWindow(BoxManager::Instance, &BoxManager::UIShow, "OpenBallUI"); }
void MainUI::OpenPuzzleUI() { OpenWindow(ExtraReward::Instance, &ExtraReward::UIShow, "OpenPuzzleUI"); }

void MainUI::OpenMissionUI() { OpenWindow(MissionManager::Instance, &MissionManager::UIShow, "OpenMissionUI"); }
void MainUI::OpenLevelGiftUI() { OpenWindow(LevelGift::Instance, &LevelGift::UIShow, "OpenLevelGiftUI"); }

void MainUI::ShowPuzzleRed() { SetShown(PuzzleRedObj, true); }
void MainUI::HidePuzzleRed() { SetShown(PuzzleRedObj, false); }
void MainUI::ShowSkinRed() { SetShown(SkinRedObj, true); }
void MainUI::HideSkinRed() { SetShown(SkinRedObj, false); }

void MainUI::startLevel(int level, bool fromSuccess, MatchStart::Shots shots, std::vector<ui::Rect> lateTapAreas) {
  setLevelText(level);
  if (GameManager* game = GameManager::Instance()) {
    game->StartMatch({.level = level,
                      .lastWasSuccess = fromSuccess,
                      .storeLevel = true,
                      .shots = shots,
                      .lateTapAreas = std::move(lateTapAreas)});
  } else {
    // No match in this scene: the level is still the one the player is at.
    Store& store = SavedState::store();
    store.setInt(kLevelPlayed, level);
    store.flush();
  }
}

void MainUI::setLevelText(int level) {
  if (ui::Label* label = MainLevelTxt.get()) label->setText(R3::strings::TxtLevelNum.Format(level));
}

}  // namespace vt
