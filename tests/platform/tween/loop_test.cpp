// Cycles of a single tween: restart, yoyo and incremental values, callbacks, overshoot, delay.
#include "tween_test_support.hpp"

#include <gtest/gtest.h>

#include <array>

namespace vt {
namespace {

using testing::FloatTarget;
using testing::runFrames;

// The list needs exactly four values per cycle, because the test expects the tween to be finished
// when the list runs out.
struct LoopCase {
  const char* name;
  LoopType loopType;
  Ease ease;
  int loops;
  std::vector<float> expected;  // value after each update of 0.25 s; the tween lasts 1 s per cycle
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValuesAcrossCyclesAndCallbackCounts) {
  const LoopCase& c = GetParam();
  TweenEngine engine;
  FloatTarget target;
  int steps = 0;
  int completes = 0;
  TweenOptions options;
  options.ease = c.ease;
  options.loops = c.loops;
  options.loopType = c.loopType;
  options.onStepComplete = [&] { ++steps; };
  options.onComplete = [&] {
    ++completes;
    // Checked inside the callback, since the order of the two callbacks can no longer be seen
    // afterwards.
    EXPECT_EQ(steps, c.loops) << "onComplete comes after the last cycle's step callback";
  };
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);

  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    engine.update(0.25, 0.25);
    EXPECT_NEAR(target.value, c.expected[i], 1e-4f) << "after update " << i + 1;
    // Integer division: updates 1 to 3 give 0 finished cycles, update 4 gives 1.
    EXPECT_EQ(steps, static_cast<int>((i + 1) / 4)) << "after update " << i + 1;
  }
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(handle.valid());
  runFrames(engine, 4, 0.25);
  // One write per update while running, and none during the extra second above.
  EXPECT_EQ(target.writes.size(), c.expected.size()) << "a finished tween writes nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, Ease::Linear, 3,
                               {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}},
                      LoopCase{"Yoyo", LoopType::Yoyo, Ease::Linear, 3,
                               {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
                      // The return leg evaluates the same curve on reversed time.
                      LoopCase{"YoyoInQuad", LoopType::Yoyo, Ease::InQuad, 2,
                               {0.625f, 2.5f, 5.625f, 10, 5.625f, 2.5f, 0.625f, 0}},
                      LoopCase{"Incremental", LoopType::Incremental, Ease::Linear, 3,
                               {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30}},
                      LoopCase{"Once", LoopType::Restart, Ease::Linear, 1, {2.5f, 5, 7.5f, 10}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(TweenTiming, OvershootCarriesIntoTheNextCycle) {
  TweenEngine engine;
  FloatTarget target;
  int steps = 0;
  TweenOptions options;
  options.ease = Ease::Linear;
  options.loops = kLoopForever;
  options.onStepComplete = [&] { ++steps; };
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);

  // 0.75 s a frame: cycles end inside frames, and the remainder starts the next cycle.
  const std::array<float, 4> expected = {7.5f, 5.0f, 2.5f, 10.0f};
  // The total times are 0.75, 1.5, 2.25 and 3.0 s. The last falls exactly on a cycle end and has
  // to show 10, the end of that cycle, not 0, the start of the next.
  for (float value : expected) {
    engine.update(0.75, 0.75);
    EXPECT_NEAR(target.value, value, 1e-4f);
  }
  EXPECT_EQ(steps, 3);
  // With the four frames above this makes 40. The step 0.75 is exact in binary, so the sum reaches
  // 30 without drift and the counts can be compared exactly.
  runFrames(engine, 36, 0.75);
  EXPECT_EQ(steps, 30) << "40 frames of 0.75 s are exactly 30 cycles";
  EXPECT_EQ(handle.completedLoops(), 30);
  EXPECT_DOUBLE_EQ(handle.elapsed(), 30.0);

  // Goes from 30 to 32.5 s, passing the ends at 31 and 32. The step callback runs for both, and
  // the value stops half-way through the following cycle.
  engine.update(2.5, 2.5);  // one long frame spans two cycle ends
  EXPECT_EQ(steps, 32);
  EXPECT_NEAR(target.value, 5.0f, 1e-4f);
}

TEST(TweenTiming, ZeroDurationLandsOnTheEndAtTheNextUpdate) {
  TweenEngine engine;
  FloatTarget target{3.0f, {}};
  int completes = 0;
  TweenOptions options;
  options.onComplete = [&] { ++completes; };
  // With no duration, an update of 16 ms is enough to reach the end and complete.
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), -700.0f, 0.0f, options);
  EXPECT_TRUE(handle.valid());
  EXPECT_EQ(target.value, 3.0f) << "nothing happens before the next update";

  engine.update(0.016, 0.016);
  EXPECT_EQ(target.value, -700.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(handle.valid());
}

TEST(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
  TweenEngine engine;
  FloatTarget target{1.0f, {}};
  TweenOptions options;
  options.ease = Ease::Linear;
  options.delay = 0.5f;
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);
  target.value = 4.0f;  // changed after creation, before the tween begins

  engine.update(0.25, 0.25);
  EXPECT_TRUE(target.writes.empty());
  // A tween that is still waiting out its delay does not count as playing, even though it is
  // alive.
  EXPECT_FALSE(handle.isPlaying());

  engine.update(0.5, 0.5);  // the delay ends 0.25 s into this frame
  EXPECT_TRUE(handle.isPlaying());
  // A start read at creation would give 1 + 9 * 0.25 = 3.25 instead of 5.5.
  EXPECT_NEAR(target.value, 4.0f + 6.0f * 0.25f, 1e-5f);
}

TEST(TweenTiming, RelativeEndIsAnOffsetFromTheStart) {
  TweenEngine engine;
  FloatTarget target{5.0f, {}};
  TweenOptions options;
  options.relative = true;
  engine.to({}, target.getter(), target.setter(), -2.0f, 1.0f, options);
  runFrames(engine, 4, 0.25);
  // 5 - 2 = 3; taken as an absolute end, the value would have stopped at -2.
  EXPECT_EQ(target.value, 3.0f);
}

TEST(TweenTiming, DefaultEaseIsUsedWhenNoneIsSet) {
  TweenEngine engine;
  FloatTarget target;
  engine.to({}, target.getter(), target.setter(), 1.0f, 1.0f);
  engine.update(0.5, 0.5);
  // The call above passes no options. The default curve gives 0.75 here, where a linear one would
  // give 0.5, so the two can't be confused.
  EXPECT_FLOAT_EQ(target.value, evaluateEase(kDefaultEase, 0.5f));
}

}  // namespace
}  // namespace vt
