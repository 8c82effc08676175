// Vector and colour targets, delayed calls on both clocks, and the window opening pattern.
#include "tween_test_support.hpp"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace vt {
namespace {

using testing::FloatTarget;
using testing::runFrames;

// A straight line makes half the time half the distance, so the values below can be worked out by
// hand.
TweenOptions linear() {
  TweenOptions options;
  options.ease = Ease::Linear;
  return options;
}

TEST(TweenProperty, VectorsMoveEveryLaneAndColoursToo) {
  TweenEngine engine;
  glm::vec2 v2{1.0f, -1.0f};
  glm::vec3 v3{1.0f, 2.0f, 3.0f};
  glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.0f};
  engine.to({}, [&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2{3.0f, 1.0f}, 1.0f, linear());
  engine.to({}, [&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3{3.0f, 6.0f, 9.0f}, 1.0f, linear());
  engine.to({}, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4{1.0f, 0.5f, 0.0f, 0.7f}, 1.0f,
            linear());

  engine.update(0.5, 0.5);
  EXPECT_EQ(v2, (glm::vec2{2.0f, 0.0f}));
  EXPECT_EQ(v3, (glm::vec3{2.0f, 4.0f, 6.0f}));
  // Colours are compared with a tolerance at the half-way point, as 0.7 has no exact binary form.
  EXPECT_NEAR(colour.r, 0.5f, 1e-6f);
  EXPECT_NEAR(colour.g, 0.25f, 1e-6f);
  EXPECT_NEAR(colour.a, 0.35f, 1e-6f);
  engine.update(0.5, 0.5);
  // Exact again at the end: the last write has to give the target itself, without rounding left
  // over from the interpolation.
  EXPECT_EQ(colour, (glm::vec4{1.0f, 0.5f, 0.0f, 0.7f}));
  EXPECT_EQ(v3, (glm::vec3{3.0f, 6.0f, 9.0f}));
}

TEST(TweenProperty, VectorLoopsShiftEveryLane) {
  TweenEngine engine;
  glm::vec3 position{0.0f, 1.0f, 0.0f};
  TweenOptions options = linear();
  options.loops = 2;
  options.loopType = LoopType::Incremental;
  engine.to({}, [&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3{1.0f, 2.0f, -1.0f}, 1.0f,
            options);
  runFrames(engine, 2, 1.0);
  // The shift per cycle is end minus start in each lane, here (1, 1, -1). Added to the first end
  // (1, 2, -1) it gives this result; y moves on by 1, not by 2.
  EXPECT_EQ(position, (glm::vec3{2.0f, 3.0f, -2.0f}));
}

TEST(TweenDelayedCall, RealTimeRunsWhileGameTimeIsStopped) {
  TweenEngine engine;
  int gameCalls = 0;
  int realCalls = 0;
  TweenHandle game = engine.delayedCall(0.5f, [&] { ++gameCalls; }, TimeBase::Game);
  engine.delayedCall(0.5f, [&] { ++realCalls; }, TimeBase::Real);

  // The first argument advances the game clock and the second the real one. Three steps make 0.375
  // s of real time, still short of 0.5.
  for (int i = 0; i < 3; ++i) engine.update(0.0, 0.125);  // game time stopped
  EXPECT_EQ(realCalls, 0);
  // The fourth step reaches exactly 0.5 s, which already counts as due.
  engine.update(0.0, 0.125);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_TRUE(game.valid());
  EXPECT_FALSE(game.isPlaying()) << "still waiting";

  engine.update(0.25, 0.25);
  EXPECT_EQ(gameCalls, 0);
  engine.update(0.25, 0.25);
  EXPECT_EQ(gameCalls, 1);
  // A delayed call runs once, so the further real time has not triggered it again.
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST(TweenDelayedCall, ZeroSecondsRunsAtTheNextUpdateAndKillCancels) {
  TweenEngine engine;
  int calls = 0;
  engine.delayedCall(0.0f, [&] { ++calls; });
  // Adds 100 so that a call that ran in spite of the kill stands out from the first one running
  // twice.
  TweenHandle cancelled = engine.delayedCall(0.1f, [&] { calls += 100; });
  EXPECT_EQ(calls, 0);
  cancelled.kill();
  runFrames(engine, 3, 0.1);
  EXPECT_EQ(calls, 1);
}

// A window opens by snapping its panel off-screen with a zero-length tween and sliding it back
// with a second tween started in the same frame: the second reads the snapped value.
TEST(TweenProperty, TweensOfOneFrameRunInCreationOrder) {
  TweenEngine engine;
  FloatTarget panelX{700.0f, {}};
  bool closeButtonShown = false;
  engine.to({}, panelX.getter(), panelX.setter(), -700.0f, 0.0f);
  TweenOptions slide;
  slide.onComplete = [&] { closeButtonShown = true; };
  // At this moment the getter still returns 700. The slide must therefore read its start during
  // the update, after the snap has had its turn.
  engine.to({}, panelX.getter(), panelX.setter(), 0.0f, 0.35f, slide);

  engine.update(0.175, 0.175);
  // The default curve is at 0.75 half-way, which gives -175. A slide that had started from 700
  // would be at +175.
  EXPECT_NEAR(panelX.value, -700.0f + 700.0f * 0.75f, 1e-3f) << "default curve, half-way";
  EXPECT_FALSE(closeButtonShown);
  engine.update(0.175, 0.175);
  EXPECT_EQ(panelX.value, 0.0f);
  EXPECT_TRUE(closeButtonShown);
}

}  // namespace
}  // namespace vt
