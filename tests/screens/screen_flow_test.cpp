// The road of a level through the screens, headless: launch, start, pass or fail, the countdown
// running out or a leaving button, and what the gate, the HUD and "LEVEL_PLAYED" are after each.
#include "platform/ui/label.hpp"
#include "screens_test_support.hpp"

namespace vt::test {
namespace {

// A label that is not found gives a text with its name, so the failed comparison tells which one
// was missing.
std::string labelText(GameScreens& screens, const std::string& name) {
  auto* label = screens.canvas().findAs<ui::Label>(name);
  return label ? label->text() : "<no label " + name + ">";
}

// Asks for the whole chain of parents, so a widget that is on inside a hidden screen counts as not
// shown.
bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

class ScreenFlowTest : public ScreensTest {
 protected:
  /// The main screen shows `level` as the level to play, as after an earlier session.
  void playFrom(int level) {
    // The screens have already launched when a test calls this, so the store and the live match
    // are both set, and the main screen is shown again to take up the new level.
    store->setInt("LEVEL_PLAYED", level);
    gm().Level = level;
    screens->mainUI().UIShow();
  }
  /// The level the match holds now, as the HUD shows it.
  int builtLevel() { return gm().Level; }
  int queuedBalls() { return static_cast<int>(gm().BallsList.size()); }
};

TEST_F(ScreenFlowTest, LaunchShowsTheMainScreenWithNoMatch) {
  EXPECT_TRUE(shown(screens->mainUI().mainUI));
  EXPECT_FALSE(shown(screens->gameUI().gameUI));
  EXPECT_FALSE(shown(screens->gameOverUI().gameOverUI));
  EXPECT_TRUE(gateClosed());
  // The defaults of -1 make sure the launch really wrote both keys.
  EXPECT_EQ(store->getInt("LEVEL_PLAYED", -1), 1);
  EXPECT_EQ(store->getInt("LEVEL", -1), 1);
  EXPECT_EQ(labelText(*screens, "MainLevelTxt"), "Level 1");
  EXPECT_EQ(gm().Level, 1);
  EXPECT_EQ(queuedBalls(), 0) << "no match before the start button";

  // Asks the world for a shot directly, without a canvas click, and allows two frames for a ball
  // to appear.
  world->TapToShoot();
  frames(2);
  EXPECT_TRUE(world->scene().findWithTag("Dot").empty());
}

TEST_F(ScreenFlowTest, StartBuildsTheLevelAndHandsPlayToTheHud) {
  playFrom(7);
  // Drops the cues made so far, so the list compared below holds just the start button's.
  audio.clear();
  ASSERT_TRUE(click("GameStart"));
  EXPECT_FALSE(shown(screens->mainUI().mainUI));
  EXPECT_TRUE(shown(screens->gameUI().gameUI));
  EXPECT_FALSE(gateClosed());
  EXPECT_TRUE(gm().canShoot);
  EXPECT_TRUE(gm().isStart);
  EXPECT_EQ(levelPlayed(), 7);
  EXPECT_EQ(labelText(*screens, "thisLevelTxt"), "Level 7");
  EXPECT_EQ(queuedBalls(), gm().LEVEL.ballNumber);
  EXPECT_EQ(labelText(*screens, "ballNumTxt"), std::to_string(gm().LEVEL.ballNumber));
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  EXPECT_FALSE(screens->click("GameStart")) << "the start button went with its screen";
}

TEST_F(ScreenFlowTest, ScoredBallsCountDownAndChargeTheBar) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.2);
  const int balls = gm().LEVEL.ballNumber;
  // With a single ball, scoring it would use up the level instead of leaving a count to show.
  ASSERT_GT(balls, 1);
  DotManager* ball = gm().BallsList.front().get();
  // The shot and its landing are called one after the other with no flight between them, so the
  // result does not depend on aim or timing.
  gm().ShootDot(*ball);
  gm().OnDespawnedDotOnTarget(*ball);
  EXPECT_EQ(labelText(*screens, "ballNumTxt"), std::to_string(balls - 1));
  auto* bar = screens->canvas().findAs<ui::Image>("PowerBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->fillAmount(), gm().superBallVal);
  EXPECT_GT(bar->fillAmount(), 0.f);
}

// Every way off the result screen, from either outcome.
struct Leaving {
  const char* what;
  bool pass;
  const char* button;  // nullptr: let the countdown run out
  int builtOffset;     // the level built, from the level that ended
  bool home;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct;
// failures then print the case's name instead of raw bytes.
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.what; }

class LeavingTest : public ScreenFlowTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, BuildsTheRightLevelAndSetsGateAndScreens) {
  const Leaving c = GetParam();
  // Level 12 is the base for every row: an offset of 1 means 13 is built, an offset of 0 means 12
  // again.
  playFrom(12);
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  c.pass ? passLevel() : failLevel();

  // The result screen: shown over the HUD, gate closed, the next level stored at once.
  GameOverUI& result = screens->gameOverUI();
  EXPECT_TRUE(shown(result.gameOverUI));
  EXPECT_TRUE(shown(screens->gameUI().gameUI));
  EXPECT_EQ(shown(result.winUI), c.pass);
  EXPECT_EQ(shown(result.FailUI), !c.pass);
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(levelPlayed(), c.pass ? 13 : 12);
  EXPECT_EQ(labelText(*screens, "LevelTitle"), "Level 12");
  const std::string tips = c.pass ? "TxtPassTips" : "TxtFailTips";
  const std::string stem = c.pass ? "Next level in " : "Retry in ";
  EXPECT_EQ(labelText(*screens, tips), stem + "3");

  // From here a single Button cue is expected in every row, so a countdown that runs out must
  // sound just like a pressed button.
  audio.clear();
  if (c.button) {
    seconds(1.1);
    EXPECT_EQ(labelText(*screens, tips), stem + "2");
    ASSERT_TRUE(click(c.button));
  } else {
    // The checks fall at 1.1, 2.1 and 3.1 seconds, a tenth past each step and never on its edge:
    // the text reads 2, then 1, and then the screen is gone.
    seconds(1.1);
    EXPECT_EQ(labelText(*screens, tips), stem + "2");
    seconds(1.0);
    EXPECT_EQ(labelText(*screens, tips), stem + "1");
    EXPECT_TRUE(shown(result.gameOverUI));
    seconds(1.0);
  }
  EXPECT_FALSE(shown(result.gameOverUI));
  EXPECT_EQ(builtLevel(), 12 + c.builtOffset);
  EXPECT_EQ(queuedBalls(), gm().LEVEL.ballNumber) << "a fresh match of that level";
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  EXPECT_EQ(levelPlayed(), c.pass ? 13 : 12) << "leaving does not store again";
  EXPECT_EQ(shown(screens->mainUI().mainUI), c.home);
  EXPECT_EQ(shown(screens->gameUI().gameUI), !c.home);
  EXPECT_EQ(gateClosed(), c.home);
  // Each way out is read from the label of the screen it leads to.
  if (c.home) EXPECT_EQ(labelText(*screens, "MainLevelTxt"), "Level " + std::to_string(12 + c.builtOffset));
  else EXPECT_EQ(labelText(*screens, "thisLevelTxt"), "Level " + std::to_string(12 + c.builtOffset));

  // Whatever was left, no later countdown step fires.
  audio.clear();
  // Longer than a whole countdown of three seconds, so one left running would betray itself by a
  // cue or a changed level.
  seconds(3.5);
  EXPECT_TRUE(cues().empty());
  EXPECT_EQ(builtLevel(), 12 + c.builtOffset);
}

// The built level and the stored one can differ: ReplayAfterPass builds 12 again while 13 stays
// stored. HomeAfterPass builds 13 and also shows the main screen, with the gate closed.
INSTANTIATE_TEST_SUITE_P(
    ResultScreen, LeavingTest,
    ::testing::Values(Leaving{"PassCountdownRunsOut", true, nullptr, 1, false},
                      Leaving{"FailCountdownRunsOut", false, nullptr, 0, false},
                      Leaving{"NextAfterPass", true, "PlayNext", 1, false},
                      Leaving{"ReplayAfterPass", true, "RePlay", 0, false},
                      Leaving{"ReplayAfterFail", false, "RePlay", 0, false},
                      Leaving{"HomeAfterPass", true, "BtnHomeWin", 1, true},
                      Leaving{"HomeAfterFail", false, "BtnHomeFail", 0, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScreenFlowTest, HomeBuildsBehindTheMainScreenAndStartBuildsAgain) {
  playFrom(7);
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  ASSERT_TRUE(click("BtnHomeWin"));
  EXPECT_EQ(builtLevel(), 8);
  // A match now exists, unlike at launch, so only the closed gate can keep the full queue from
  // losing a ball.
  world->TapToShoot();
  frames(2);
  EXPECT_EQ(queuedBalls(), gm().LEVEL.ballNumber) << "the gate is closed over the built match";

  // Starting builds the level again without moving on: passing 7 gave 8, and it is still 8 here.
  ASSERT_TRUE(click("GameStart"));
  EXPECT_EQ(builtLevel(), 8);
  EXPECT_EQ(levelPlayed(), 8);
  EXPECT_FALSE(gateClosed());
  EXPECT_TRUE(shown(screens->gameUI().gameUI));
}

TEST_F(ScreenFlowTest, ReplayAfterPassKeepsTheNextLevelUntilTheReplayIsLost) {
  playFrom(12);
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  ASSERT_TRUE(click("RePlay"));
  EXPECT_EQ(builtLevel(), 12);
  EXPECT_EQ(levelPlayed(), 13);
  seconds(0.3);
  // Losing the replay stores the level that was lost: 13 after the pass goes back to 12, so the
  // step forward has to be won again.
  failLevel();
  EXPECT_EQ(levelPlayed(), 12);
}

TEST_F(ScreenFlowTest, HintsShowOnceAndTheSecondOnLevelTwo) {
  GameUI& hud = screens->gameUI();
  ASSERT_TRUE(click("GameStart"));
  EXPECT_TRUE(shown(hud.tourobj1));
  // The flag is stored as the hint appears, not when the player closes it.
  EXPECT_EQ(store->getInt("Tour01", 0), 1);
  EXPECT_FALSE(shown(hud.tourobj2));
  // The same name closes the first hint here and the third one below, so what it hides depends on
  // what is showing.
  ASSERT_TRUE(click("HideTour"));
  EXPECT_FALSE(shown(hud.tourobj1));

  seconds(0.3);
  passLevel();
  ASSERT_TRUE(click("PlayNext"));  // level 2, reached from the result screen
  EXPECT_FALSE(shown(hud.tourobj1)) << "the first hint is never shown again";
  EXPECT_TRUE(shown(hud.tourobj2));
  EXPECT_EQ(store->getInt("Tour02", 0), 1);

  seconds(0.3);
  failLevel();
  // Losing keeps the level at 2, so this replay builds level 2 a second time, now with Tour02
  // already stored.
  ASSERT_TRUE(click("RePlay"));  // any later build of level 2 hides it
  EXPECT_FALSE(shown(hud.tourobj2));

  hud.ShowTour03();
  EXPECT_TRUE(shown(hud.tourobj3));
  EXPECT_EQ(store->getInt("Tour03", 0), 1);
  ASSERT_TRUE(click("HideTour"));
  // The second call finds Tour03 stored and must leave the hint hidden.
  hud.ShowTour03();
  EXPECT_FALSE(shown(hud.tourobj3)) << "the super-ball hint shows once";
}

// Unlike the way in from the result screen, the start button refreshes the HUD twice: the first
// refresh shows the hint and stores Tour02, the second finds it stored and hides the hint. That is
// why the flag is 1 with nothing visible.
TEST_F(ScreenFlowTest, LevelTwoFromTheMainScreenHidesItsHintAtOnce) {
  playFrom(2);
  ASSERT_TRUE(click("GameStart"));
  EXPECT_EQ(store->getInt("Tour02", 0), 1);
  EXPECT_FALSE(shown(screens->gameUI().tourobj2)) << "the second refresh hides what the build showed";
}

TEST_F(ScreenFlowTest, HudButtonsSitWhereTapsNeverShoot) {
  ASSERT_TRUE(click("GameStart"));
  ui::Canvas& canvas = screens->canvas();
  std::vector<ui::Widget*> hidden;
  std::function<void(ui::Widget&)> showAll = [&](ui::Widget& w) {
    if (!w.activeSelf()) {
      hidden.push_back(&w);
      w.setActive(true);
    }
    for (auto& child : w.children()) showAll(*child);
  };
  ui::Widget& hudRoot = *screens->gameUI().gameUI.get();
  showAll(hudRoot);
  canvas.update();
  const glm::vec2 size = canvas.size();
  int buttons = 0;
  std::function<void(ui::Widget&)> check = [&](ui::Widget& w) {
    if (w.kind() == ui::WidgetKind::Button) {
      ++buttons;
      const ui::Rect r = w.worldRect();
      // A finger aimed at a button lands where taps never shoot, should it miss the button.
      const glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
      EXPECT_TRUE(centre.y <= 0.1f * size.y || centre.x >= 0.9f * size.x) << w.name() << " at " << r.x << "," << r.y;
    }
    for (auto& child : w.children()) check(*child);
  };
  check(hudRoot);
  EXPECT_GE(buttons, 6) << "settings, missions, level gift and the three hints' close buttons";
  for (ui::Widget* w : hidden) w->setActive(false);
}

}  // namespace
}  // namespace vt::test
