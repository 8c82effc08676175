// The field stays in view for the scene's hold after the last goal and after a hit: the result
// is decided at once (gate closed, next level stored) but its card, and its buttons, come after.
#include "core/match/dot_manager.hpp"
#include "screens_test_support.hpp"

namespace vt::test {
namespace {

class ResultHoldTest : public ScreensTest, public ::testing::WithParamInterface<bool> {
 protected:
  /// How much of the result card shows: 0 hidden, 1 fully.
  float cardAlpha() {
    screens->canvas().update();
    return screens->canvas().find("ResultCard")->worldAlpha();
  }
};

TEST_P(ResultHoldTest, TheFieldStaysInViewForTheHoldThenTheCardComes) {
  const bool pass = GetParam();
  const float hold = resultHold(pass);
  ASSERT_GE(hold, 0.3f) << "the scene holds long enough to be seen";
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  if (pass) {
    while (!gm().BallsList.empty() && !gm().isGameOver) {
      DotManager* ball = gm().BallsList.front().get();
      gm().ShootDot(*ball);
      gm().OnDespawnedDotOnTarget(*ball);
    }
  } else {
    gm().GameOver();
  }
  frames(1);
  // Decided at once.
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(levelPlayed(), pass ? 2 : 1);
  const char* button = pass ? "PlayNext" : "RePlay";
  seconds(hold - 0.1);
  EXPECT_LT(cardAlpha(), 0.01f) << "still the field";
  EXPECT_FALSE(screens->canvas().find("ResultBG")->worldAlpha() > 0.01f) << "not even dimmed";
  EXPECT_FALSE(screens->click(button)) << "an unseen button cannot be pressed";
  seconds(0.5);
  EXPECT_GT(cardAlpha(), 0.99f);
  EXPECT_TRUE(click(button));
}

INSTANTIATE_TEST_SUITE_P(Result, ResultHoldTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("AfterTheLastGoal") : std::string("AfterAHit"); });

}  // namespace
}  // namespace vt::test
