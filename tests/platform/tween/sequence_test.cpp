// Sequences: steps in turn, loops of the whole, and the ring's self-replacing turn sequence.
#include "platform/base/random.hpp"
#include "tween_test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt {
namespace {

using testing::FloatTarget;
using testing::makeOwner;
using testing::runFrames;

// A step's start value is not fixed when the sequence is built or played, but when the step
// begins.
TEST(TweenSequence, EachStepReadsItsStartWhenItsTurnComes) {
  TweenEngine engine;
  FloatTarget a;
  FloatTarget b;
  int completes = 0;
  engine.sequence()
      .append(tweenTo(a.getter(), a.setter(), 10.0f, 1.0f, Ease::Linear))
      .append(tweenTo(b.getter(), b.setter(), 100.0f, 1.0f, Ease::Linear))
      .onComplete([&] { ++completes; })
      .play();

  engine.update(0.5, 0.5);
  EXPECT_EQ(a.value, 5.0f);
  EXPECT_TRUE(b.writes.empty());
  b.value = 50.0f;  // moved by someone else before its turn

  // Reaches 1.5 s: the first step ends at 1 s and the remaining 0.5 s goes to the second, which
  // runs from 50 to 100 and is half-way at 75.
  engine.update(1.0, 1.0);  // crosses from the first step into the second
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(b.value, 75.0f);
  engine.update(0.5, 0.5);
  EXPECT_EQ(b.value, 100.0f);
  EXPECT_EQ(completes, 1);
}

TEST(TweenSequence, IntervalsAndCallbacksTakeTheirPlace) {
  TweenEngine engine;
  FloatTarget a;
  // A value the tween can't produce, so it shows that the callback has not run yet.
  float seenAtCall = -1.0f;
  engine.sequence()
      .appendInterval(0.5f)
      .append(tweenTo(a.getter(), a.setter(), 4.0f, 1.0f, Ease::Linear))
      .appendCallback([&] { seenAtCall = a.value; })
      .play();
  engine.update(0.75, 0.75);
  // The interval takes the first 0.5 s, leaving 0.25 s of the tween: a quarter of 4.
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(seenAtCall, -1.0f);
  engine.update(0.75, 0.75);
  // The callback takes no time and runs in the same update that finishes the tween, after its
  // final value is written.
  EXPECT_EQ(seenAtCall, 4.0f);
}

TEST(TweenSequence, YoyoRunsTheWholeSequenceBackwards) {
  TweenEngine engine;
  FloatTarget a;
  FloatTarget b;
  engine.sequence()
      .append(tweenTo(a.getter(), a.setter(), 10.0f, 1.0f, Ease::Linear))
      .append(tweenTo(b.getter(), b.setter(), 10.0f, 1.0f, Ease::Linear))
      .loops(2, LoopType::Yoyo)
      .play();
  runFrames(engine, 2, 1.0);
  engine.update(0.5, 0.5);  // the return leg starts with the last step
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(b.value, 5.0f);
  // From 2.5 to 3.5 s the return leg crosses back over the step boundary: b finishes its way to 0,
  // then a covers half of its own.
  engine.update(1.0, 1.0);
  EXPECT_EQ(b.value, 0.0f);
  EXPECT_EQ(a.value, 5.0f);
  engine.update(0.5, 0.5);
  EXPECT_EQ(a.value, 0.0f);
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST(TweenSequence, IncrementalRotationContinuesFromWhereItEnded) {
  TweenEngine engine;
  FloatTarget angle;
  engine.sequence()
      .append(tweenTo(angle.getter(), angle.setter(), 90.0f, 1.0f, Ease::InCirc))
      .loops(3, LoopType::Incremental)
      .play();
  float previous = 0;
  for (int frame = 0; frame < 12; ++frame) {
    engine.update(0.25, 0.25);
    // A cycle that went back to its start would drop from 90 to a smaller angle and fail here.
    EXPECT_GE(angle.value, previous) << "frame " << frame;
    previous = angle.value;
  }
  // Three cycles of 90 each.
  EXPECT_EQ(angle.value, 270.0f);
}

// The rotation takes 2 s, and halfWay is the angle expected after the first.
struct RotateCase {
  float current;
  float target;
  float halfWay;
};

TEST(TweenRotation, RunsStraightFromTheReportedAngleWithoutWrapping) {
  // The start is brought into the range from 0 up to 360, while the target is taken as written. In
  // the first case the way is -400 - 350 = -750, so half of it leads to 350 - 375 = -25.
  const RotateCase cases[] = {
      {350.0f, -400.0f, -25.0f},  // turns by -750
      {710.0f, -400.0f, -25.0f},  // 710 is reported as 350
      {-10.0f, 400.0f, 375.0f},   // -10 is reported as 350; turns by +50
      {0.0f, 519.0f, 259.5f},
  };
  for (const RotateCase& c : cases) {
    TweenEngine engine;
    FloatTarget angle{c.current, {}};
    TweenOptions options;
    options.ease = Ease::Linear;
    engine.rotateZ({}, angle.getter(), angle.setter(), c.target, 2.0f, options);
    engine.update(1.0, 1.0);
    EXPECT_NEAR(angle.value, c.halfWay, 1e-3f) << c.current << " -> " << c.target;
    engine.update(1.0, 1.0);
    EXPECT_EQ(angle.value, c.target);
  }
  // Adding 360 to so small a negative float rounds to 360 itself, which lies outside the range and
  // has to come out as 0.
  EXPECT_EQ(normalizeDegrees(-1e-6f), 0.0f);
  EXPECT_EQ(normalizeDegrees(720.0f), 0.0f);
}

// The match's ring: every completed cycle kills its own sequence and starts a new one from the
// angle just reached to a fresh random target in the level's direction.
class Ring {
 public:
  Ring(TweenEngine& engine, float direction, LoopType loopType)
      : engine_(engine), direction_(direction), loopType_(loopType) {}

  void sequenceLogic() {
    // Kills without completing, so angle_ keeps the value just reached and the new sequence begins
    // there. On the first call the handle is still empty. Later calls come from the callback of
    // the very sequence being killed, so the engine has to allow that while it is updating.
    sequence_.kill();
    // The size of at least 360 decides the direction: a start is reported as 0 up to 360, so a
    // target beyond 360 lies ahead of it and one below -360 lies behind it, whatever the angle
    // was.
    const float target = direction_ * static_cast<float>(random_.range(360, 520));
    // The yoyo and restart variants ask for two cycles, but the step callback replaces the
    // sequence after the first. Were the second to begin, a yoyo would turn the ring back.
    sequence_ = engine_.sequence(owner_)
                    .append(rotateZTo([this] { return angle_; }, [this](float z) { write(z); }, target, 1.0f,
                                      Ease::InOutQuad))
                    .loops(loopType_ == LoopType::Incremental ? 1 : 2, loopType_)
                    .onStepComplete([this] {
                      ++turns_;
                      sequenceLogic();
                    })
                    .play();
  }

  void write(float z) {
    // The first write has no earlier frame to compare with.
    if (hasWritten_) {
      // Screen turn since the last frame, in (-180, 180].
      const float step = std::remainder(z - angle_, 360.0f);
      // Multiplying by the direction makes forward positive for both signs; the small margin
      // absorbs float rounding.
      if (step * direction_ < -1e-3f) ++backwardSteps_;
    }
    hasWritten_ = true;
    angle_ = z;
  }

  const TweenHandle& sequence() const { return sequence_; }
  int turns() const { return turns_; }
  int backwardSteps() const { return backwardSteps_; }

 private:
  TweenEngine& engine_;
  // The callbacks capture this. The token dies with the ring, which ends the sequence before it
  // could call into a destroyed object.
  std::shared_ptr<int> owner_ = makeOwner();
  // A fixed seed gives the same targets on each run, so a failure can be repeated.
  Random random_{7};
  float direction_;
  LoopType loopType_;
  TweenHandle sequence_;
  float angle_ = 0;
  bool hasWritten_ = false;
  int turns_ = 0;
  int backwardSteps_ = 0;
};

struct RingCase {
  float direction;
  LoopType loopType;
};

TEST(TweenSequence, RingReplacingItselfEveryCycleNeverTurnsBack) {
  const RingCase cases[] = {{1.0f, LoopType::Incremental},
                            {-1.0f, LoopType::Incremental},
                            {1.0f, LoopType::Yoyo},
                            {-1.0f, LoopType::Yoyo},
                            {-1.0f, LoopType::Restart}};
  for (const RingCase& c : cases) {
    TweenEngine engine;
    Ring ring(engine, c.direction, c.loopType);
    ring.sequenceLogic();
    // Ten seconds at 60 frames a second. The longest turn, below 880 degrees in 1 s, peaks near 30
    // degrees a frame, well under the 180 where the backward check would mistake the sign.
    for (int frame = 0; frame < 600; ++frame) {
      engine.update(1.0 / 60.0, 1.0 / 60.0);
      ASSERT_EQ(engine.activeCount(), 1u) << "the old sequence is gone once replaced";
    }
    // Nine rather than ten, because each replacement starts from zero and drops what was left of
    // its frame.
    EXPECT_GE(ring.turns(), 9) << static_cast<int>(c.loopType);
    EXPECT_EQ(ring.backwardSteps(), 0) << "direction " << c.direction << " loop " << static_cast<int>(c.loopType);
  }
}

TEST(TweenSequence, ReplacementDoesNotInheritTheOvershoot) {
  TweenEngine engine;
  FloatTarget angle;
  TweenHandle current;
  // A std::function, as the lambda has to name itself in order to be called again from the step
  // callback.
  std::function<void()> replace = [&] {
    current.kill();
    current = engine.sequence()
                  .append(tweenTo(angle.getter(), angle.setter(), angle.value + 90.0f, 1.0f, Ease::Linear))
                  .loops(2, LoopType::Yoyo)
                  .onStepComplete([&] { replace(); })
                  .play();
  };
  replace();
  // The frames add up to 1.2 s. The extra 0.2 s is dropped: it plays neither the old sequence's
  // return leg nor the start of the new one.
  runFrames(engine, 4, 0.3);  // the first cycle ends 0.2 s into the fourth frame
  EXPECT_EQ(angle.value, 90.0f) << "no return leg was played";
  EXPECT_DOUBLE_EQ(current.elapsed(), 0.0);
  engine.update(0.3, 0.3);
  EXPECT_DOUBLE_EQ(current.elapsed(), 0.3);
  // The new sequence runs from 90 to 180, and 0.3 s of it is 27 degrees. With the 0.2 s carried
  // over it would be at 135.
  EXPECT_NEAR(angle.value, 90.0f + 27.0f, 1e-3f);
}

}  // namespace
}  // namespace vt
