// Killing tweens: from outside, with completion, from inside callbacks, by owner, by expiry.
#include "tween_test_support.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

using testing::FloatTarget;
using testing::makeOwner;
using testing::runFrames;

// Linear easing keeps the expected values easy to work out: half of a one-second tween from 0 to
// 10 is 5. The defaults describe a single run.
TweenOptions linear(int loops = 1, LoopType type = LoopType::Restart) {
  TweenOptions options;
  options.ease = Ease::Linear;
  options.loops = loops;
  options.loopType = type;
  return options;
}

TEST(TweenKill, MidTweenKeepsTheCurrentValue) {
  TweenEngine engine;
  FloatTarget target;
  bool completed = false;
  TweenOptions options = linear();
  options.onComplete = [&] { completed = true; };
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);
  engine.update(0.5, 0.5);
  TweenHandle copy = handle;

  handle.kill();
  EXPECT_FALSE(handle.valid());
  EXPECT_FALSE(copy.valid()) << "every copy of a handle sees the kill";
  // Runs a further second, past the point where the tween would have ended, so a surviving tween
  // would show up in the value and the write count.
  runFrames(engine, 4, 0.25);
  EXPECT_EQ(target.value, 5.0f);
  EXPECT_EQ(target.writes.size(), 1u);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.activeCount(), 0u);
  copy.kill();  // killing a dead tween is harmless
}

// The value expected when a tween from 0 to 10 is completed a quarter of the way into its first
// cycle.
struct CompleteCase {
  LoopType loopType;
  int loops;
  float expected;
};

TEST(TweenKill, CompletingJumpsToTheLastCycleEnd) {
  // Restart ends on 10 however many cycles remain, while Incremental moves on by 10 each cycle and
  // so ends on 30 after three.
  const CompleteCase cases[] = {
      {LoopType::Restart, 1, 10.0f},
      {LoopType::Restart, 3, 10.0f},
      {LoopType::Yoyo, 2, 0.0f},  // an even number of yoyo cycles ends back at the start
      {LoopType::Yoyo, 3, 10.0f},
      {LoopType::Incremental, 3, 30.0f},
  };
  for (const CompleteCase& c : cases) {
    TweenEngine engine;
    FloatTarget target;
    int steps = 0;
    int completes = 0;
    TweenOptions options = linear(c.loops, c.loopType);
    options.onStepComplete = [&] { ++steps; };
    options.onComplete = [&] { ++completes; };
    TweenHandle handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);
    engine.update(0.25, 0.25);

    // Writes the final value and runs onComplete inside this call; no further update is needed.
    handle.kill(true);
    EXPECT_EQ(target.value, c.expected) << static_cast<int>(c.loopType) << " x" << c.loops;
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(steps, 0) << "completing is not a finished cycle";
    EXPECT_FALSE(handle.valid());
  }
}

TEST(TweenKill, CompletingBeforeTheDelayEndsReadsTheStartThen) {
  TweenEngine engine;
  FloatTarget target{2.0f, {}};
  TweenOptions options = linear(2, LoopType::Incremental);
  options.delay = 5.0f;
  TweenHandle handle = engine.to({}, target.getter(), target.setter(), 6.0f, 1.0f, options);
  engine.update(1.0, 1.0);
  // Only 1 s of the 5 s delay has passed, so the start value has not been read yet. It is needed
  // here, because the shift per cycle is the end minus the start: 6 - 2 = 4.
  handle.kill(true);
  EXPECT_EQ(target.value, 10.0f) << "2 -> 6, then on by 4 once more";
}

TEST(TweenKill, KillingItselfInOnStepCompleteStopsThatSameUpdate) {
  TweenEngine engine;
  FloatTarget target;
  // Declared before the callback that captures it by reference. It is assigned when engine.to()
  // returns, which is early enough because the callback first runs in an update.
  TweenHandle handle;
  int steps = 0;
  bool completed = false;
  // An endless loop has no end of its own, so the kill is what empties the engine.
  TweenOptions options = linear(kLoopForever);
  options.onStepComplete = [&] {
    ++steps;
    handle.kill();
  };
  options.onComplete = [&] { completed = true; };
  handle = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, options);

  engine.update(1.5, 1.5);  // the first cycle ends half-way through this frame
  // Had the leftover 0.5 s been played, the restarted cycle would have left the value at 5.
  EXPECT_EQ(target.value, 10.0f) << "no overshoot into a second cycle";
  EXPECT_EQ(target.writes.size(), 1u);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST(TweenKill, CompletingItselfInOnStepCompleteRunsOnCompleteOnce) {
  TweenEngine engine;
  FloatTarget target;
  TweenHandle handle;
  int completes = 0;
  TweenOptions options = linear(4, LoopType::Incremental);
  // Completes from within the first of four cycles. The step callback must not run again for the
  // skipped cycles, or it would call itself.
  options.onStepComplete = [&] { handle.kill(true); };
  options.onComplete = [&] { ++completes; };
  handle = engine.to({}, target.getter(), target.setter(), 1.0f, 1.0f, options);
  engine.update(1.25, 1.25);
  // Long enough for the three skipped cycles to play, had the tween survived; a second onComplete
  // would show here too.
  runFrames(engine, 8, 1.0);
  // Four incremental cycles of 1 each, reached in one jump.
  EXPECT_EQ(target.value, 4.0f);
  EXPECT_EQ(completes, 1);
}

TEST(TweenKill, KillingALaterTweenFromACallbackStopsItBeforeItsTurn) {
  TweenEngine engine;
  FloatTarget first;
  FloatTarget later;
  TweenHandle laterHandle;
  TweenOptions options = linear();
  options.onComplete = [&] { laterHandle.kill(); };
  // The handle is dropped, yet the tween runs on: the engine keeps it alive. Being created first,
  // it also takes its turn first in each update.
  engine.to({}, first.getter(), first.setter(), 1.0f, 0.5f, options);
  laterHandle = engine.to({}, later.getter(), later.setter(), 1.0f, 1.0f, linear());

  engine.update(0.5, 0.5);
  EXPECT_EQ(first.value, 1.0f);
  EXPECT_TRUE(later.writes.empty()) << "killed before its turn in the same update";
}

TEST(TweenKill, ExpiredOwnerEndsItsTweensWithoutTouchingThem) {
  TweenEngine engine;
  FloatTarget target;
  auto owner = makeOwner();
  bool called = false;
  TweenOptions options = linear();
  options.onComplete = [&] { called = true; };
  TweenHandle tween = engine.to(owner, target.getter(), target.setter(), 10.0f, 1.0f, options);
  TweenHandle call = engine.delayedCall(0.5f, [&] { called = true; }, TimeBase::Game, owner);
  engine.update(0.25, 0.25);
  ASSERT_EQ(target.writes.size(), 1u);

  // Dropping the last reference ends the tweens at once, without an update. This works only as
  // long as the engine itself does not keep the owner alive.
  owner.reset();
  EXPECT_FALSE(tween.valid());
  EXPECT_EQ(engine.activeCount(), 0u);
  tween.kill(true);  // no setter for a gone owner, even when asked to complete
  // Two seconds would be enough for both the delayed call at 0.5 s and the tween at 1 s to finish.
  runFrames(engine, 8, 0.25);
  EXPECT_EQ(target.writes.size(), 1u);
  EXPECT_FALSE(called);
  EXPECT_FALSE(call.valid());
}

TEST(TweenKill, KillAllTouchesOnlyThatOwner) {
  TweenEngine engine;
  auto ownerA = makeOwner();
  auto ownerB = makeOwner();
  FloatTarget a1, a2, b1, loose;
  bool aCallRan = false;
  engine.to(ownerA, a1.getter(), a1.setter(), 10.0f, 1.0f, linear());
  engine.sequence(ownerA).append(tweenTo(a2.getter(), a2.setter(), 10.0f, 1.0f, Ease::Linear)).play();
  engine.delayedCall(0.5f, [&] { aCallRan = true; }, TimeBase::Game, ownerA);
  engine.to(ownerB, b1.getter(), b1.setter(), 10.0f, 1.0f, linear());
  engine.to({}, loose.getter(), loose.setter(), 10.0f, 1.0f, linear());
  engine.update(0.25, 0.25);
  // The tween, the sequence and the delayed call count as one each; a sequence is not counted by
  // its steps.
  EXPECT_EQ(engine.activeCount(ownerA), 3u);

  engine.killAll(OwnerToken{});  // an empty token owns nothing
  // The ownerless tween survives as well: an empty token does not stand for tweens without an
  // owner.
  EXPECT_EQ(engine.activeCount(), 5u);

  engine.killAll(ownerA);
  EXPECT_EQ(engine.activeCount(ownerA), 0u);
  EXPECT_EQ(engine.activeCount(ownerB), 1u);
  engine.update(0.5, 0.5);
  // Owner A's values stay where 0.25 s left them, while the others reach 7.5 at 0.75 s.
  EXPECT_EQ(a1.value, 2.5f);
  EXPECT_EQ(a2.value, 2.5f);
  EXPECT_FALSE(aCallRan);
  EXPECT_EQ(b1.value, 7.5f);
  EXPECT_EQ(loose.value, 7.5f);

  engine.killAll(ownerB, true);
  EXPECT_EQ(b1.value, 10.0f);
  // What remains is the ownerless tween.
  EXPECT_EQ(engine.activeCount(), 1u);
}

TEST(TweenKill, TweensStartedFromCallbacksWaitForTheNextUpdate) {
  TweenEngine engine;
  FloatTarget target;
  TweenHandle started;
  TweenOptions options = linear();
  options.onComplete = [&] { started = engine.to({}, target.getter(), target.setter(), 10.0f, 1.0f, linear()); };
  // The getter and setter do nothing; this tween is here to fire its callback at 0.5 s.
  engine.to({}, [] { return 0.0f; }, [](float) {}, 1.0f, 0.5f, options);

  engine.update(0.75, 0.75);
  EXPECT_TRUE(started.valid());
  // The 0.25 s left over in this frame is not passed on to the new tween, although it already
  // counts as active.
  EXPECT_TRUE(target.writes.empty());
  EXPECT_EQ(engine.activeCount(), 1u);
  engine.update(0.5, 0.5);
  EXPECT_EQ(target.value, 5.0f);
  // 0.5 rather than 0.75, so the new tween's clock began with this update.
  EXPECT_DOUBLE_EQ(started.elapsed(), 0.5);
}

}  // namespace
}  // namespace vt
