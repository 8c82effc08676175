#include "screens/main_ui.hpp"

#include "core/match/game_manager.hpp"
#include "core/saved_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/label.hpp"
#include "screens/game_ui.hpp"
#include "screens/screen_hooks.hpp"
#include "screens/screen_support.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {

MainUI::~MainUI() {
  if (Instance == this) Instance = nullptr;
}

void MainUI::awake() {
  Instance = this;
  Store& store = SavedState::store();
  if (!store.has(kLevelPlayed)) store.setInt(kLevelPlayed, keys::LEVEL_PLAYED.defaultInt);
  if (!store.has(kLevel)) store.setInt(kLevel, keys::LEVEL.defaultInt);
  rateRefused_ = store.getInt(kAutoShowRate, keys::AutoShowRate.defaultInt) == 1;
}

void MainUI::start() {
  SetTouchGate(*this, true);
  if (GameManager* game = GameManager::Instance()) game->Level = lastLevel();
  if (auto* coins = screen_hook::CoinsManager::instance) coins->CoinsUIShow();
  setLevelText(lastLevel());
  // The rate button is decided once per run; the others follow whether their window exists.
  SetShown(rateBtn, !rateRefused_ && screen_hook::RateUsManger::instance);
  SetShown(settingBtn, screen_hook::SettingManager::instance != nullptr);
  SetShown(skinBtn, screen_hook::SkinManager::instance != nullptr);
  SetShown(boxBtn, screen_hook::BoxManager::instance != nullptr);
  SetShown(ballBtn, screen_hook::BoxManager::instance != nullptr);
  SetShown(puzzleBtn, screen_hook::ExtraReward::instance != nullptr);
}

int MainUI::lastLevel() const { return SavedState::store().getInt(kLevelPlayed, keys::LEVEL_PLAYED.defaultInt); }

bool MainUI::isShown() const {
  const ui::Widget* root = mainUI.get();
  return root && root->activeSelf();
}

void MainUI::PlayLevel(int level, bool fromSuccess) {
  setLevelText(level);
  Store& store = SavedState::store();
  store.setInt(kLevelPlayed, level);
  store.flush();
  if (GameManager* game = GameManager::Instance()) game->CreateGame(level, fromSuccess);
}

void MainUI::GameStart() {
  PlayLevel(lastLevel(), true);
  if (GameManager* game = GameManager::Instance()) {
    game->canShoot = true;
    game->isStart = true;
  }
  UIHide();
  if (GameUI::Instance) GameUI::Instance->UIShow();
  PlayButtonSound();
}

void MainUI::UIShow() {
  SetTouchGate(*this, true);
  setLevelText(lastLevel());
  SetShown(mainUI, true);
  if (auto* coins = screen_hook::CoinsManager::instance) coins->CoinsUIShow();
  if (GameUI::Instance) GameUI::Instance->UIHide();
  if (auto* tiles = screen_hook::RandomAppsManager::instance) tiles->RandomAppsHide();
}

void MainUI::UIHide() {
  SetTouchGate(*this, false);
  SetShown(mainUI, false);
  if (auto* coins = screen_hook::CoinsManager::instance) coins->CoinsUIHide();
}

void MainUI::OpenSettingUI() { OpenWindow<screen_hook::SettingManager>("OpenSettingUI"); }
void MainUI::OpenRateUI() { OpenWindow<screen_hook::RateUsManger>("OpenRateUI"); }
void MainUI::OpenSkinUI() { OpenWindow<screen_hook::SkinManager>("OpenSkinUI"); }
void MainUI::OpenBoxUI() { OpenWindow<screen_hook::BoxManager>("OpenBoxUI"); }
void MainUI::OpenBallUI() { OpenWindow<screen_hook::BoxManager>("OpenBallUI"); }
void MainUI::OpenPuzzleUI() { OpenWindow<screen_hook::ExtraReward>("OpenPuzzleUI"); }

void MainUI::ShowPuzzleRed() { SetShown(PuzzleRedObj, true); }
void MainUI::HidePuzzleRed() { SetShown(PuzzleRedObj, false); }
void MainUI::ShowSkinRed() { SetShown(SkinRedObj, true); }
void MainUI::HideSkinRed() { SetShown(SkinRedObj, false); }

void MainUI::setLevelText(int level) {
  if (auto* label = dynamic_cast<ui::Label*>(MainLevelTxt.get())) label->setText(R3::strings::TxtLevelNum.Format(level));
}

}  // namespace vt
