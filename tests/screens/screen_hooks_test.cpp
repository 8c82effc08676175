// What the screens ask of the managers above them: the video service behind
// the result screen's video buttons, and the rate button. Doubles stand in for them, registered before the screens start, as they will be.
#include "testkit/later_managers.hpp"
#include "screens_test_support.hpp"

namespace vt::test {
namespace {

bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

// The managers exist before the screens start, as at a real launch.
class ScreenHooksTest : public LaterManagers, public ScreensTest {};

TEST_F(ScreensTest, ButtonsOfMissingWindowsStayHiddenAndClickNothing) {
  log::Capture capture;
  ASSERT_TRUE(click("GameStart"));
  const char* const result[] = {"PlayRewardAdsWin"};
  for (const char* name : result) EXPECT_FALSE(screens->click(name)) << name;
  EXPECT_EQ(capture.count("click: no visible button"), std::size(result));
}

TEST_F(ScreenHooksTest, PassVideoButtonFollowsItsSlotAndStopsTheCountdown) {
  GameOverUI& result = screens->gameOverUI();
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  EXPECT_FALSE(shown(result.rewardBtnWin)) << "no video loaded";
  ASSERT_TRUE(click("PlayNext"));
  seconds(0.3);

  loaded[0] = true;
  passLevel();
  EXPECT_TRUE(shown(result.rewardBtnWin));
  ASSERT_TRUE(click("PlayRewardAdsWin"));
  EXPECT_EQ(count("PlayMode0Video"), 1u);
  EXPECT_FALSE(shown(result.winTips));
  const int level = gm().Level;
  seconds(4);
  EXPECT_TRUE(shown(result.gameOverUI)) << "waiting for a button: the countdown is stopped";
  EXPECT_EQ(gm().Level, level);
  EXPECT_TRUE(shown(result.rewardBtnWin)) << "the button stays for another video";
  ASSERT_TRUE(click("PlayNext"));
  EXPECT_EQ(gm().Level, level + 1);
}

TEST_F(ScreenHooksTest, FailVideoNeedsTheSuperHintSeenAndThenStays) {
  GameOverUI& result = screens->gameOverUI();
  loaded[3] = true;
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  failLevel();
  EXPECT_FALSE(shown(result.rewardBtnFail)) << "the super-ball hint has not been shown yet";
  ASSERT_TRUE(click("RePlay"));

  store->setInt("Tour03", 1);
  gm().isSuperBall = true;
  seconds(0.3);
  failLevel();
  EXPECT_FALSE(shown(result.rewardBtnFail)) << "not while the super ball is on";
  ASSERT_TRUE(click("RePlay"));

  gm().isSuperBall = false;
  seconds(0.3);
  failLevel();
  EXPECT_TRUE(shown(result.rewardBtnFail));
  ASSERT_TRUE(click("PlayRewardAdsFail"));
  EXPECT_EQ(count("PlayMode3Video"), 1u);
  ASSERT_TRUE(click("RePlay"));

  loaded[3] = false;
  seconds(0.3);
  failLevel();
  EXPECT_TRUE(shown(result.rewardBtnFail)) << "once offered, nothing hides it";
}

// A launch on a save where the player has already rated or refused for good.
class RatedTest : public LaterManagers, public ScreensTest {
 protected:
  RatedTest() : ScreensTest({.seed = [](Store& save) { save.setInt("AutoShowRate", 1); }}) {}
};

TEST_F(ScreenHooksTest, RateButtonShowsWhileThePlayerHasNotRated) {
  EXPECT_TRUE(shown(screens->mainUI().rateBtn));
  store->setInt("AutoShowRate", 1);
  screens->mainUI().UIShow();
  EXPECT_TRUE(shown(screens->mainUI().rateBtn)) << "decided once per run";
}

TEST_F(RatedTest, RefusedRatingHidesTheRateButtonForTheRun) {
  EXPECT_FALSE(shown(screens->mainUI().rateBtn));
  EXPECT_TRUE(shown(screens->mainUI().settingBtn));
}

}  // namespace
}  // namespace vt::test
