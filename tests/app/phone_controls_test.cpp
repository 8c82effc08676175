// The built program played as a player on a phone plays it: headless at 390x844, seeded, through
// scripts of clicks and taps, judged by what `ui` lists, the log and the save.
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace vt::app {
namespace {

/// One line of a `ui` file.
struct Shown {
  std::string name, kind, text, click;
  float x = 0, y = 0, w = 0, h = 0;
  bool pressable = false;
};

std::string field(const std::string& line, const std::string& key) {
  const std::string start = "\"" + key + "\":\"";
  const auto at = line.find(start);
  if (at == std::string::npos) return {};
  std::string out;
  for (std::size_t i = at + start.size(); i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    out += line[i];
  }
  return out;
}

std::vector<Shown> readUi(const std::filesystem::path& file) {
  std::vector<Shown> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    Shown s{.name = field(line, "name"), .kind = field(line, "kind"), .text = field(line, "text"), .click = field(line, "click")};
    const auto rect = line.find("\"rect\":[");
    EXPECT_EQ(std::sscanf(line.c_str() + rect, "\"rect\":[%f,%f,%f,%f]", &s.x, &s.y, &s.w, &s.h), 4) << line;
    s.pressable = line.find("\"pressable\":true") != std::string::npos;
    out.push_back(s);
  }
  return out;
}

const Shown* find(const std::vector<Shown>& ui, const std::string& name) {
  for (const Shown& s : ui) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::string voltrane(const std::string& arguments) { return testkit::voltraneCommand(arguments); }

class PhoneControls : public ::testing::Test {
 protected:
  /// Runs `script` on the built program, headless at 390x844 with seed 7; every `ui NAME` line of
  /// the script writes NAME.jsonl in the test's folder. `extra` adds options.
  testkit::ProgramRun play(const std::string& script, const std::string& extra = "--ads instant",
                           const std::string& size = "390x844") {
    // The first launch opens the daily reward: it is collected first, as a player would.
    std::string text = "wait 0.2\nclick on_get_reward\nwait 0.6\n";
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("ui ", 0) == 0) line = "ui " + (dir / (line.substr(3) + ".jsonl")).string();
      text += line + "\n";
    }
    std::ofstream(dir / "script.txt") << text << "quit\n";
    return testkit::runProgram(fmt::format("HOME={} XDG_CONFIG_HOME= timeout 120 {}", dir.path().string(),
                                           voltrane("--headless --seed 7 --size " + size + " --lang English --data-dir " +
                                                    (dir / "data").string() + " --script " +
                                                    (dir / "script.txt").string() + " " + extra)));
  }
  std::vector<Shown> ui(const std::string& name) { return readUi(dir / (name + ".jsonl")); }
  std::string pref(const std::string& key) {
    const testkit::ProgramRun run = testkit::runProgram(voltrane("prefs get " + key + " --data-dir " + (dir / "data").string()));
    // "TYPE<tab>VALUE", and a note after another tab for a key never written
    std::string out = run.output.substr(run.output.find('\t') + 1);
    return out.substr(0, out.find_first_of("\t\r\n"));
  }
  void setPref(const std::string& key, const std::string& value) {
    ASSERT_EQ(testkit::runProgram(voltrane("prefs set " + key + " " + value + " --data-dir " + (dir / "data").string())).status, 0);
  }

  testkit::TempDir dir;
};

TEST_F(PhoneControls, ThePauseStopsTheMatchAndLeadsBackIntoItOrHome) {
  const testkit::ProgramRun run = play(
      "click GameStart\nwait 0.5\nclick HideTour\nwait 0.2\nui hud\ntap 195 600\nwait 0.02\nclick PauseGame\n"
      "wait 5\nui paused\ntap 195 600\nwait 0.2\nclick UIHide\nwait 3\nui resumed\nclick PauseGame\nwait 0.2\n"
      "click BtnHome\nwait 0.5\nui home");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Shown> hud = ui("hud");
  ASSERT_TRUE(find(hud, "PauseGame")) << "the HUD offers the pause";
  const std::string ballsBefore = find(hud, "ballNumTxt")->text;

  const std::vector<Shown> paused = ui("paused");
  ASSERT_TRUE(find(paused, "GamePauseTitle"));
  EXPECT_EQ(find(paused, "GamePauseTitle")->text, "Paused");
  EXPECT_EQ(find(paused, "BtnResume")->text, "Resume");
  EXPECT_EQ(find(paused, "BtnHomeText")->text, "Home");
  // Five seconds paused with a ball in the air: it neither scored nor lost.
  EXPECT_EQ(find(paused, "ballNumTxt")->text, ballsBefore);
  EXPECT_FALSE(find(paused, "GameOverUI"));

  // Once resumed the ball flies on: it scores, or the match is lost; the tap made while paused
  // shot nothing, so at most one ball is gone.
  const std::vector<Shown> resumed = ui("resumed");
  EXPECT_FALSE(find(resumed, "GamePause"));
  const bool scored = find(resumed, "ballNumTxt") && find(resumed, "ballNumTxt")->text != ballsBefore;
  EXPECT_TRUE(scored || find(resumed, "GameOverUI")) << "the ball in the air came down";
  if (scored) {
    EXPECT_EQ(std::stoi(find(resumed, "ballNumTxt")->text), std::stoi(ballsBefore) - 1);
  }

  const std::vector<Shown> home = ui("home");
  EXPECT_TRUE(find(home, "GameStart")) << "home is the main screen";
  EXPECT_FALSE(find(home, "GamePause"));
  EXPECT_FALSE(find(home, "PauseGame"));
  EXPECT_NE(run.output.find("GamePause: home"), std::string::npos);
}

TEST_F(PhoneControls, MissionsAndTheLevelGiftOpenFromTheMainScreenAndCloseBackToIt) {
  const testkit::ProgramRun run = play(
      "wait 0.3\nui main\nclick OpenMissionUI\nwait 0.6\nui missions\nclick MissionManager.UIHide\nwait 0.6\n"
      "click OpenLevelGiftUI\nwait 0.6\nui gift\nclick LevelGift.UIHide\nwait 0.6\ntap 195 600\nwait 1\nui after");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Shown> main = ui("main");
  ASSERT_TRUE(find(main, "OpenMissionUI"));
  ASSERT_TRUE(find(main, "OpenLevelGiftUI"));
  EXPECT_TRUE(find(ui("missions"), "MissionManagerTitle"));
  EXPECT_TRUE(find(ui("gift"), "LevelGiftTitle"));
  // Closed, each leaves the main screen up with taps still held away from the field behind it.
  const std::vector<Shown> after = ui("after");
  EXPECT_TRUE(find(after, "GameStart"));
  EXPECT_FALSE(find(after, "MissionManager"));
  EXPECT_FALSE(find(after, "LevelGift"));
  EXPECT_EQ(pref("LEVEL_PLAYED"), "1");
  EXPECT_EQ(run.output.find("Shoot"), std::string::npos) << "the tap under the main screen shot nothing";
}

// Each button says what it does: the two that open the card box differ, the settings rows name
// their toggles, share shows a share sign, and one glyph stands for one operation on every screen.
TEST_F(PhoneControls, ButtonsSayWhatTheyDoAndOneIconHasOneMeaning) {
  const testkit::ProgramRun run = play(
      "wait 0.3\nui main\nclick OpenSettingUI\nwait 0.6\nui settings\nclick SettingManager.UIHide\nwait 0.6\n"
      "click OpenPuzzleUI\nwait 0.6\nui puzzle\nclick ExtraReward.UIHide\nwait 0.6\nclick OpenSkinUI\nwait 0.6\n"
      "ui skins\nclick SkinManager.UIHide\nwait 0.6\nclick GameStart\nwait 0.5\nui hud\nclick PauseGame\nwait 0.2\nui pause");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Shown> main = ui("main"), settings = ui("settings"), puzzle = ui("puzzle");
  ASSERT_TRUE(find(main, "OpenBoxUIText") && find(main, "OpenBallUIText"));
  EXPECT_EQ(find(main, "OpenBoxUIText")->text, "Lucky Box");
  EXPECT_EQ(find(main, "OpenBallUIText")->text, "Balls");
  EXPECT_EQ(find(main, "ShareStringIcon")->text, "➦");
  EXPECT_EQ(find(settings, "TurnSoundText")->text, "Sound");
  EXPECT_EQ(find(settings, "TurnMusicText")->text, "Music");
  ASSERT_TRUE(find(puzzle, "ShowVedioText")) << "the loaded video is offered";
  EXPECT_EQ(find(puzzle, "ShowVedioText")->text, "Watch: +100 points");

  // A glyph on a button ("<button>Icon") means the operation the button calls; closing and going
  // home are one meaning each, whichever window or panel they sit on.
  auto meaning = [](std::string click) {
    if (const auto dot = click.find('.'); dot != std::string::npos) click = click.substr(dot + 1);
    if (click == "HideTour") return std::string("UIHide");
    if (click == "BtnHomeFail") return std::string("BtnHomeWin");
    if (click == "OpenRate") return std::string("OpenRateUI");  // the settings' way to the same prompt
    return click;
  };
  std::map<std::string, std::set<std::string>> meanings;
  for (const std::string screen : {"main", "settings", "puzzle", "skins", "hud", "pause"}) {
    const std::vector<Shown> shown = ui(screen);
    for (const Shown& s : shown) {
      if (!s.pressable || s.click.empty()) continue;
      const std::string button = s.name;
      for (const Shown& icon : shown) {
        if (icon.kind == "label" && icon.name == button + "Icon" && !icon.text.empty()) {
          meanings[icon.text].insert(meaning(s.click));
        }
      }
    }
  }
  EXPECT_GE(meanings.size(), 8u) << "the icons of the screens were seen";
  for (const auto& [glyph, operations] : meanings) {
    EXPECT_EQ(operations.size(), 1u) << glyph << " stands for " << fmt::format("{}", fmt::join(operations, ", "));
  }
}

TEST_F(PhoneControls, AWatchButtonAppearsAsSoonAsItsVideoLoadsInAnOpenWindow) {
  // Videos take about two seconds to load: the window opens before, and offers it once loaded.
  const testkit::ProgramRun run =
      play("wait 0.2\nclick OpenPuzzleUI\nwait 0.6\nui before\nwait 3\nui after", "--ads normal");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(find(ui("before"), "ExtraRewardTitle"));
  EXPECT_FALSE(find(ui("before"), "ShowVedio"));
  EXPECT_TRUE(find(ui("after"), "ShowVedio"));
}

TEST_F(PhoneControls, ClosingTheCardBoxMidRevealPaysAllAndShowsTheNewBalanceAtOnce) {
  setPref("Coins", "5000");
  const testkit::ProgramRun run =
      play("wait 0.3\nclick OpenBoxUI\nwait 0.6\nclick RollCardButton\nwait 0.3\nui reveal\nclick BoxManager.UIHide\n"
           "wait 0.05\nui closed\nwait 5\nui later");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(find(ui("reveal"), "CoinNumTxt")) << "the reveal takes the coin panel away";
  const std::vector<Shown> closed = ui("closed");
  ASSERT_TRUE(find(closed, "CoinNumTxt")) << "back the moment the box closes";
  const std::string balance = find(closed, "CoinNumTxt")->text;
  EXPECT_EQ(pref("Coins"), balance) << "the panel shows the balance with every card paid";
  EXPECT_EQ(pref("BoxRollRest"), "") << "nothing is owed any more";
  EXPECT_EQ(find(ui("later"), "CoinNumTxt")->text, balance) << "nothing was paid twice";
}

// A finger is about 44 px across on a phone of 390x844 CSS pixels: no control of any screen is
// smaller. Each screen is listed the way a player reaches it.
TEST_F(PhoneControls, EveryControlIsAtLeastAFingerWide) {
  struct Visit {
    const char* screen;
    const char* steps;  // clicks and waits that lead there; `ui` follows
  };
  const Visit visits[] = {
      {"main", ""},
      {"settings", "click OpenSettingUI\nwait 0.6"},
      {"language", "click OpenTrans\nwait 0.6"},
      {"settings_again", "click TransManager.UIHide\nwait 0.6"},
      {"main_again", "click SettingManager.UIHide\nwait 0.6"},
      {"rate", "click OpenRateUI\nwait 0.6"},
      {"skins", "click RateUsManger.UIHide\nwait 0.6\nclick OpenSkinUI\nwait 0.6"},
      {"skins_locked", "click CarNumUp\nwait 0.6"},
      {"skin_list", "click ShowSkinList\nwait 0.6"},
      {"box", "click SkinManager.UIHide\nwait 0.6\nclick OpenBoxUI\nwait 0.6"},
      {"puzzle", "click BoxManager.UIHide\nwait 0.6\nclick OpenPuzzleUI\nwait 0.6"},
      {"missions", "click ExtraReward.UIHide\nwait 0.6\nclick OpenMissionUI\nwait 0.6"},
      {"gift", "click MissionManager.UIHide\nwait 0.6\nclick OpenLevelGiftUI\nwait 0.6"},
      {"hud", "click LevelGift.UIHide\nwait 0.6\nclick GameStart\nwait 0.5"},
      {"pause", "click PauseGame\nwait 0.2"},
      {"result", "click UIHide\nwait 0.2\ntap 195 600\nwait 0.3\ntap 195 600\nwait 0.3\ntap 195 600\nwait 0.3\n"
                 "tap 195 600\nwait 0.3\ntap 195 600\nwait 0.3\ntap 195 600\nwait 3"},
  };
  std::string script;
  for (const Visit& v : visits) script += std::string(v.steps) + (*v.steps ? "\n" : "") + "ui " + v.screen + "\n";
  const testkit::ProgramRun run = play(script);
  ASSERT_EQ(run.status, 0) << run.output;
  constexpr float kFinger = 44;
  for (const Visit& v : visits) {
    const std::vector<Shown> shown = ui(v.screen);
    EXPECT_FALSE(shown.empty()) << v.screen;
    for (const Shown& s : shown) {
      if (!s.pressable) continue;
      EXPECT_TRUE(s.w >= kFinger - 0.01f && s.h >= kFinger - 0.01f)
          << v.screen << ": " << s.click << " is " << s.w << "x" << s.h << " px";
    }
  }
  EXPECT_TRUE(find(ui("result"), "GameOverUI")) << "the taps ended the match";
  const std::vector<Shown> list = ui("skin_list");
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const Shown& s) { return s.pressable && s.click == "Lava.JumpTo"; }))
      << "the skin list's cells were measured";
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const Shown& s) { return s.pressable && s.click == "HideSkinList"; }));
}

// A toast never lies over a window's title: one already up when a window opens moves out of its
// way, and one shown under a title (the price of a skin paid) comes below it. Once the title it
// made way for is gone, it goes back to its place rather than lying over the game's name.
TEST_F(PhoneControls, AToastNeverCoversAWindowsTitle) {
  setPref("Coins", "5000");
  // The daily reward's coins toast is still up when the settings open.
  const testkit::ProgramRun run =
      play("ui back_on_main\nclick OpenSettingUI\nwait 0.6\nui opened_under\nclick SettingManager.UIHide\nwait 3\n"
           "click OpenSkinUI\nwait 0.6\nclick CarNumUp\nwait 0.3\nclick UnlockCoins\nwait 0.6\nui shown_over",
           "--ads instant", "540x960");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const auto& [moment, window, message] :
       {std::tuple{"opened_under", "SettingManagerTitle", "+50 Coins"}, std::tuple{"shown_over", "SkinManagerTitle", "-500 Coins"}}) {
    const std::vector<Shown> shown = ui(moment);
    const Shown* toast = find(shown, "TipsBG");
    const Shown* title = find(shown, window);
    ASSERT_TRUE(toast && title) << moment;
    EXPECT_EQ(find(shown, "TipsText")->text, message);
    EXPECT_GE(toast->y, title->y + title->h) << moment << ": the toast starts below the title";
  }
  const std::vector<Shown> main = ui("back_on_main");
  const Shown* toast = find(main, "TipsBG");
  const Shown* name = find(main, "Title");
  ASSERT_TRUE(toast && name) << "the daily reward's toast is up over the main screen";
  EXPECT_FALSE(find(main, "PanelDailyRewardTitle")) << "the daily reward has closed";
  EXPECT_LE(toast->y + toast->h, name->y) << "the toast is above the game's name, where it rests";
}

// A player short of coins is offered the coin video where one is loaded; one watched pays.
TEST_F(PhoneControls, NotEnoughCoinsOffersTheCoinVideo) {
  setPref("Coins", "10");
  const testkit::ProgramRun run = play(
      "click OpenBoxUI\nwait 0.6\nclick RollCardButton\nwait 0.6\nui notice\nclick PlayRewardAds\nwait 2\nui after");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Shown> notice = ui("notice");
  ASSERT_TRUE(find(notice, "CoinsNoticeText"));
  EXPECT_EQ(find(notice, "CoinsNoticeText")->text, "Not enough coins!");
  ASSERT_TRUE(find(notice, "PlayRewardAdsText"));
  EXPECT_EQ(find(notice, "PlayRewardAdsText")->text, "Watch: +50");
  EXPECT_FALSE(find(ui("after"), "CoinsNoticeText")) << "the notice closed for the video";
  EXPECT_EQ(pref("Coins"), "110") << "the daily reward's 50, the video's 50";
}

// The skin screen's video says which piece it gives, and the piece shows itself when it comes.
TEST_F(PhoneControls, TheSkinVideoSaysWhatItGivesAndThePieceShowsItself) {
  const testkit::ProgramRun run =
      play("wait 2\nclick OpenSkinUI\nwait 0.6\nui skins\nclick ShowRewardVedio\nwait 1\nui after");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<Shown> skins = ui("skins");
  ASSERT_TRUE(find(skins, "ShowRewardVedioText"));
  EXPECT_EQ(find(skins, "ShowRewardVedioText")->text, "Watch: +1 piece of Classic");
  const std::vector<Shown> after = ui("after");
  ASSERT_TRUE(find(after, "TipsText"));
  EXPECT_EQ(find(after, "TipsText")->text, "+1 piece of Classic!");
  EXPECT_EQ(find(after, "itemNum")->text, "1/20");
}

// Turned wide (a landscape phone, a fullscreen desktop), the match keeps its portrait play area
// with bars beside it, refitted at every resize.
TEST_F(PhoneControls, AWideWindowShowsBarsBesideThePortraitPlayArea) {
  const testkit::ProgramRun run =
      play("click GameStart\nwait 0.5\nresize 844 390\nwait 0.1\nui wide\nresize 1280 720\nwait 0.1\nui wider\n"
           "resize 390 844\nwait 0.1\nui tall");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const auto& [moment, w, h] : {std::tuple{"wide", 844.f, 390.f}, std::tuple{"wider", 1280.f, 720.f}}) {
    const std::vector<Shown> shown = ui(moment);
    const Shown* left = find(shown, "PlayAreaBarLeft");
    const Shown* right = find(shown, "PlayAreaBarRight");
    ASSERT_TRUE(left && right) << moment;
    const float side = (w - h * 9.f / 16.f) / 2.f;
    EXPECT_NEAR(left->x, 0.f, 1.f) << moment;
    EXPECT_NEAR(left->w, side, 2.f) << moment;
    EXPECT_NEAR(right->x + right->w, w, 1.f) << moment;
    EXPECT_NEAR(left->h, h, 1.f) << moment;
  }
  EXPECT_FALSE(find(ui("tall"), "PlayAreaBarLeft")) << "a portrait window is all play area";
}

// A hint goes once its action is done: the first shot takes the first match's hint away.
TEST_F(PhoneControls, AHintGoesOnceItsShotIsTaken) {
  const testkit::ProgramRun run = play("click GameStart\nwait 0.5\nui before\ntap 195 600\nwait 0.1\nui after");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(find(ui("before"), "tourobj1Text"));
  EXPECT_EQ(find(ui("before"), "tourobj1Text")->text, "Tap to shoot the ball!");
  EXPECT_FALSE(find(ui("after"), "tourobj1Text"));
  EXPECT_FALSE(find(ui("after"), "HideTour"));
}

}  // namespace
}  // namespace vt::app
