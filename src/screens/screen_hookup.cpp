#include "screens/screen_hookup.hpp"
#include "core/match/match_hooks.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/widget.hpp"
#include "rewards/level_gift/level_gift.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "screens/game_over_ui.hpp"
#include "screens/game_ui.hpp"
#include "screens/main_ui.hpp"
#include "services/analytics/level_events.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"
#include "window_kit/screen_marks.hpp"
#include "window_kit/screen_support.hpp"

namespace vt {
namespace {

void hookUpHud(MatchHud& hud) {
  hud.levelBuilt = [](int level) {
    if (auto* ui = GameUI::Instance) ui->thisLevel = level;
  };
  hud.ballsQueued = [](int balls) {
    if (auto* ui = GameUI::Instance) {
      ui->ballNum = balls;
      ui->SetUI();
    }
  };
  hud.ballHome = [] {
    if (auto* ui = GameUI::Instance) ui->ResetBallNum();
  };
  hud.superBallReady = [] {
    if (auto* ui = GameUI::Instance) ui->ShowTour03();
  };
  hud.showResult = [](int level, bool passed) {
    if (auto* result = GameOverUI::Instance) {
      result->thisLevel = level;
      result->pass = passed;
      result->UIShow();
    }
  };
  hud.shotTaken = [] {
    if (auto* ui = GameUI::Instance) ui->HideTour();
  };
}

void hookUpListener(MatchListener& listener) {
  listener.ballReady = [] {
    if (auto* tiles = RandomAppsManager::Instance) tiles->RandomShowCtrl();
  };
  listener.ballScored = [] {
    if (auto* missions = MissionManager::Instance) missions->AddMissionNum(1);
  };
  listener.defenderSentOff = [] {
    if (auto* missions = MissionManager::Instance) missions->AddMissionNum(4);
  };
  listener.puzzlePoint = [] {
    if (auto* puzzle = ExtraReward::Instance) puzzle->AddPoint();
  };
  listener.levelPassed = [](int level, int reported) {
    if (auto* gift = LevelGift::Instance) gift->SetNowLevel(level);
    if (auto* missions = MissionManager::Instance) missions->SetMissionNum(0, reported);
    if (auto* rate = RateUsManger::instance) rate->RateUIAutoShow();
  };
  listener.levelStarted = LogLevelStart;
  listener.levelPassReport = LogLevelPass;
  listener.levelFailed = LogLevelFail;
  listener.screenshotSaved = [](const std::string& fileName) {
    ShowTip(R3::strings::TipScreenshot.Format(fileName), 2.f);
  };
}

void hookUpSkins(MatchHooks& match) {
  match.skinInPlay = []() -> SkinInPlay {
    const SkinManager* skins = SkinManager::Instance;
    if (!skins) return {};
    return {skins->SkinInUse(), skins->LevelInUse()};
  };
}

void hookUpMarks(ScreenMarks& marks) {
  marks.mainScreenShown = [] { return MainUI::Instance && MainUI::Instance->isShown(); };
  marks.skinBadge = [](bool shown) {
    if (MainUI* main = MainUI::Instance) shown ? main->ShowSkinRed() : main->HideSkinRed();
  };
  marks.puzzleBadge = [](bool shown) {
    if (MainUI* main = MainUI::Instance) shown ? main->ShowPuzzleRed() : main->HidePuzzleRed();
  };
  marks.videoLoaded = [] {
    if (GameOverUI* result = GameOverUI::Instance) result->VideoLoaded();
  };
  marks.levelGiftButton = [](bool shown) {
    if (GameUI* hud = GameUI::Instance) SetShown(hud->LevelGiftBtn, shown);
    if (MainUI* main = MainUI::Instance) SetShown(main->LevelGiftBtn, shown);
  };
  marks.levelGiftBadge = [](bool shown) {
    if (GameUI* hud = GameUI::Instance) SetShown(hud->LevelGiftRed, shown);
    if (MainUI* main = MainUI::Instance) SetShown(main->LevelGiftRed, shown);
  };
}

}  // namespace

void HookUpScreens(MatchHooks& match, ScreenMarks& marks) {
  hookUpHud(match.hud);
  hookUpListener(match.listener);
  hookUpSkins(match);
  hookUpMarks(marks);
}

void HookUpScreens() { HookUpScreens(matchHooks(), screenMarks()); }

}  // namespace vt
