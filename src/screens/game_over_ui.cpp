#include "screens/game_over_ui.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/late_taps.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/label.hpp"
#include "screens/game_ui.hpp"
#include "screens/main_ui.hpp"
#include "economy/coins/coins_manager.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/video/rad.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

void setLabel(const ui::Ref<ui::Label>& ref, std::string text) {
  if (ui::Label* label = ref.get()) label->setText(std::move(text));
}

// A missing video service counts as no video, so callers need no check of their own.
bool videoLoaded(int mode) { return RAD::RADs && RAD::RADs->IsLoaded(mode); }

}  // namespace

// The clips find their operations by these names, so a name changed here must change in the clip
// too. They are bound in awake, ahead of the first UIShow that plays a clip.
void GameOverUI::awake() {
  animation.setOperation("winAni01", [this] { winAni01(); });
  animation.setOperation("winAni02", [this] { winAni02(); });
  animation.setOperation("winAni03", [this] { winAni03(); });
  animation.setOperation("winAni04", [this] { winAni04(); });
  animation.setOperation("failAni01", [this] { failAni01(); });
  animation.setOperation("failAni02", [this] { failAni02(); });
  animation.setOperation("failAni03", [this] { failAni03(); });
  animation.setOperation("failAni04", [this] { failAni04(); });
}

void GameOverUI::update() {
  const Clock& clock = scene().clock();
  animation.update(clock.deltaTime(), clock.unscaledDeltaTime());
}

void GameOverUI::UIShow() {
  SetTouchGate(*this, true);
  SetShown(gameOverUI, true);
  SetUI();
  if (auto* coins = CoinsManager::Instance) coins->CoinsUIShow();
  if (auto* tiles = RandomAppsManager::Instance) tiles->RandomAppsHide();
}

void GameOverUI::UIHide() {
  SetTouchGate(*this, false);
  SetShown(gameOverUI, false);
  if (auto* coins = CoinsManager::Instance) coins->CoinsUIHide();
}

int GameOverUI::NextLevel(int level) {
  // The level number stops growing at the largest int rather than wrap.
  return level < keys::kIntMax ? level + 1 : level;
}

void GameOverUI::SetUI() {
  setLabel(LevelTitle, R3::strings::TxtLevelNum.Format(thisLevel));
  setLabel(rewardTxtWin, R3::strings::BtnWatchCoins.Format(RAD::kVideoCoins));
  setLabel(rewardTxtFail, R3::strings::BtnWatchSuperBall);
  Store& store = SavedState::store();
  if (pass) {
    SetShown(winUI, true);
    SetShown(FailUI, false);
    SetShown(winTips, true);
    // The wallet swallows exactly 3: a pass pays nothing and shows no toast.
    if (auto* coins = CoinsManager::Instance) coins->AddCoins(3);
    store.setInt(MainUI::kLevelPlayed, NextLevel(thisLevel));
    animation.play(kWinClip);
    SetShown(rewardBtnWin, videoLoaded(0));
  } else {
    SetShown(winUI, false);
    SetShown(FailUI, true);
    SetShown(failTips, true);
    store.setInt(MainUI::kLevelPlayed, thisLevel);
    animation.play(kFailClip);
    // Once offered, the failure video stays offered: nothing here hides it.
    if (failVideoOffered()) SetShown(rewardBtnFail, true);
  }
}

void GameOverUI::VideoLoaded() {
  if (!IsShown(gameOverUI)) return;
  if (pass) {
    if (videoLoaded(0)) SetShown(rewardBtnWin, true);
  } else if (failVideoOffered()) {
    SetShown(rewardBtnFail, true);
  }
}

bool GameOverUI::failVideoOffered() const {
  const GameManager* game = GameManager::Instance();
  const bool superBall = game && game->isSuperBall;
  return SavedState::store().getInt(GameUI::kTour03, 0) == 1 && !superBall && videoLoaded(3);
}

// Each way out calls this first. A clip left running would reach winAni04 or failAni04 and start a
// second match. At the countdown's end it is called from inside the clip's own operation, so
// animation.stop has to work while animation.update is still running.
void GameOverUI::stopCountdown() {
  SetShown(winTips, false);
  SetShown(failTips, false);
  animation.stop();
}

void GameOverUI::leave(int level, bool toMainScreen) {
  // Read while the screen is up: once hidden it has no places. The main screen guards itself.
  std::vector<ui::Rect> lateTapAreas;
  if (ui::Widget* screen = gameOverUI.get(); screen && !toMainScreen) lateTapAreas = ButtonAreas(*screen);
  stopCountdown();
  UIHide();
  if (GameManager* game = GameManager::Instance()) {
    game->StartMatch({.level = level,
                      .lastWasSuccess = pass,
                      .storeLevel = false,
                      .shots = toMainScreen ? MatchStart::Shots::AsBefore : MatchStart::Shots::AfterSetUp,
                      .lateTapAreas = std::move(lateTapAreas)});
  }
  if (toMainScreen && MainUI::Instance) MainUI::Instance->UIShow();
  PlayButtonSound();
}

// The four exits differ only in level and destination: after level 7, a pass leads to 8 and a
// failure back to 7.
void GameOverUI::PlayNext() { leave(NextLevel(thisLevel), false); }
void GameOverUI::RePlay() { leave(thisLevel, false); }
void GameOverUI::BtnHomeWin() { leave(NextLevel(thisLevel), true); }
void GameOverUI::BtnHomeFail() { leave(thisLevel, true); }

// The countdown stops before the video is asked for, so it cannot start a match behind it. It
// stays stopped even without a video service, and the player then leaves by a button.
void GameOverUI::PlayRewardAdsWin() {
  stopCountdown();
  if (auto* videos = RAD::RADs) videos->PlayMode0Video();
  else log::info("PlayRewardAdsWin: no video service");
}

void GameOverUI::PlayRewardAdsFail() {
  stopCountdown();
  if (auto* videos = RAD::RADs) videos->PlayMode3Video();
  else log::info("PlayRewardAdsFail: no video service");
}

void GameOverUI::showWinCount(int n) { setLabel(winTips, R3::strings::TxtPassTips.Format(n)); }
void GameOverUI::showFailCount(int n) { setLabel(failTips, R3::strings::TxtFailTips.Format(n)); }

void GameOverUI::winAni01() { showWinCount(3); }
void GameOverUI::winAni02() { showWinCount(2); }
void GameOverUI::winAni03() { showWinCount(1); }
// Reaching zero does the same as pressing the next button, its sound included.
void GameOverUI::winAni04() {
  showWinCount(0);
  PlayNext();
}
void GameOverUI::failAni01() { showFailCount(3); }
void GameOverUI::failAni02() { showFailCount(2); }
void GameOverUI::failAni03() { showFailCount(1); }
void GameOverUI::failAni04() {
  showFailCount(0);
  RePlay();
}

}  // namespace vt
