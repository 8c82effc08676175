// Draws the screens at their key moments into PNGs under the build folder, for people to look at.
#include "screens_test_support.hpp"

namespace vt::test {
namespace {

TEST_F(ScreensTest, FirstLaunchMainScreen) { screenshot("main_screen"); }

TEST_F(ScreensTest, HudWithTheFirstHint) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.5);
  screenshot("hud_first_hint");
}

TEST_F(ScreensTest, PassedResultMidCountdown) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  seconds(1.2);
  screenshot("result_passed");
}

TEST_F(ScreensTest, FailedResultMidCountdown) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.6);
  failLevel();
  seconds(1.2);
  screenshot("result_failed");
}

}  // namespace
}  // namespace vt::test
