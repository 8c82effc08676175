/*
 * Plays a timeline of steps over one or more cycles and writes the eased values to their
 * properties. Each advance uses up the delay, then plays the current cycle forward or, on odd Yoyo
 * cycles, backward, with finishedSteps_ remembering how far it got. Callbacks may kill the runner
 * at several points, so the generation taken at the start is compared after them and a mismatch
 * ends the work. Death comes first and cleanup later: markDead invalidates handles at once, while
 * release drops the closures once nothing runs.
 */
#include "platform/tween/tween_runner.hpp"

#include <algorithm>
#include <utility>

namespace vt::detail {

void TweenRunner::begin(RunnerSetup&& setup) {
  steps_ = std::move(setup.steps);
  double offset = 0;
  for (TweenStep& step : steps_) {
    step.duration = std::max(0.0, step.duration);
    // Steps follow one another: durations 1, 0 and 2 get offsets 0, 1 and 1, and the cycle lasts
    // 3.
    step.offset = offset;
    step.started = false;
    offset += step.duration;
  }
  cycleDuration_ = offset;

  const OwnerToken none;
  // expired() is true for an empty token as well as for one whose object has gone. Comparing
  // control blocks tells them apart, so a runner without an owner is not taken for an orphan.
  hasOwner_ = setup.owner.owner_before(none) || none.owner_before(setup.owner);
  owner_ = std::move(setup.owner);
  onComplete_ = std::move(setup.onComplete);
  onStepComplete_ = std::move(setup.onStepComplete);
  loops_ = setup.loops < 0 ? kLoopForever : std::max(1, setup.loops);
  loopType_ = setup.loopType;
  timeBase_ = setup.timeBase;
  delayLeft_ = std::max(0.0, setup.delay);
  cycleTime_ = 0;
  elapsed_ = 0;
  cycle_ = 0;
  completedCycles_ = 0;
  finishedSteps_ = 0;
  playing_ = false;
  alive_ = true;
}

void TweenRunner::advance(double dt) {
  if (!alive_) return;
  const std::uint32_t generation = generation_;
  if (ownerGone()) {
    markDead();
    return;
  }
  if (!playing_) {
    // With 0.5 s of delay left and a dt of 0.75, the first 0.25 s is played in this same update.
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;  // what is left of this update after the delay
    delayLeft_ = 0;
    playing_ = true;
  }
  elapsed_ += dt;
  cycleTime_ += dt;
  // One pass per cycle reached. With a cycle of 1 s, 3 loops and a first dt of 2.5, two passes end
  // cycles 0 and 1, and the third plays cycle 2 up to 0.5.
  for (;;) {
    const bool cycleDone = cycleTime_ >= cycleDuration_;
    if (!playTo(cycleDone ? cycleDuration_ : cycleTime_, generation)) return;
    if (!cycleDone) return;

    ++completedCycles_;
    if (onStepComplete_) {
      onStepComplete_();
      if (!isCurrent(generation)) return;
    }
    if (loops_ > 0 && completedCycles_ >= loops_) {
      // Dead before onComplete runs, so a kill from inside the handler finds nothing to do and
      // cannot run it twice.
      markDead();
      if (onComplete_) onComplete_();
      return;
    }
    // The overshoot carries into the next cycle so that cycle boundaries do not drift.
    cycleTime_ -= cycleDuration_;
    ++cycle_;
    finishedSteps_ = 0;
    // An empty cycle ends once per update, or an endless one would never return. With nothing
    // left over, the next cycle waits for the next update so that this one's end value shows.
    if (cycleDuration_ <= 0 || cycleTime_ <= 0) return;
    // A callback in the cycle just played may have let the owner go; the next one must not write
    // to its target.
    if (ownerGone()) {
      markDead();
      return;
    }
  }
}

void TweenRunner::kill(bool complete) {
  if (!alive_) return;
  const bool finish = complete && !ownerGone();
  markDead();
  if (!finish) return;
  writeFinalValues();
  if (onComplete_) onComplete_();
}

void TweenRunner::release() {
  steps_.clear();
  owner_.reset();
  hasOwner_ = false;
  onComplete_ = nullptr;
  onStepComplete_ = nullptr;
}

bool TweenRunner::ownedBy(const OwnerToken& owner) const {
  // Neither ordered before the other means the same control block. An empty `owner` matches no
  // runner, not even those without an owner.
  return hasOwner_ && !owner_.owner_before(owner) && !owner.owner_before(owner_);
}

bool TweenRunner::playTo(double t, std::uint32_t generation) {
  return reversedCycle(cycle_) ? playBackward(cycleDuration_ - t, generation) : playForward(t, generation);
}

bool TweenRunner::playForward(double t, std::uint32_t generation) {
  while (finishedSteps_ < steps_.size()) {
    TweenStep& step = steps_[finishedSteps_];
    if (t < step.offset) return true;
    // A step of zero length fails this test once t has reached its offset, so the division below
    // never sees a duration of 0.
    if (t < step.offset + step.duration) {
      startStep(step);
      writeStep(step, (t - step.offset) / step.duration, cycle_);
      return isCurrent(generation);
    }
    ++finishedSteps_;
    if (step.kind == TweenStep::Kind::Property) {
      // A long dt can pass a whole step. It is still started and written at its end, because a
      // later step on the same property reads its start value from there.
      startStep(step);
      writeStep(step, 1.0, cycle_);
    } else if (step.kind == TweenStep::Kind::Callback && step.callback) {
      step.callback();
    }
    if (!isCurrent(generation)) return false;
  }
  return true;
}

bool TweenRunner::playBackward(double playhead, std::uint32_t generation) {
  const std::size_t count = steps_.size();
  while (finishedSteps_ < count) {
    // Walks from the last step to the first. No start values are read here: a backward cycle
    // follows a full forward one, which has started each property step.
    TweenStep& step = steps_[count - 1 - finishedSteps_];
    if (playhead > step.offset) {
      if (playhead >= step.offset + step.duration) return true;
      writeStep(step, (playhead - step.offset) / step.duration, cycle_);
      return isCurrent(generation);
    }
    ++finishedSteps_;
    if (step.kind == TweenStep::Kind::Property) {
      writeStep(step, 0.0, cycle_);
    } else if (step.kind == TweenStep::Kind::Callback && step.callback) {
      step.callback();
    }
    if (!isCurrent(generation)) return false;
  }
  return true;
}

void TweenRunner::startStep(TweenStep& step) {
  if (step.started || step.kind != TweenStep::Kind::Property) return;
  step.started = true;
  // Read once per life, so later cycles reuse the same ends. A relative end of 5 from a start of 3
  // gives a target of 8.
  step.from = readProperty(step.def.property);
  step.to = step.def.relative ? step.from + step.def.end : step.def.end;
}

void TweenRunner::writeStep(const TweenStep& step, double fraction, int cycle) const {
  if (step.kind != TweenStep::Kind::Property) return;
  const float eased = evaluateEase(step.def.ease, static_cast<float>(fraction));
  const glm::vec4 change = step.to - step.from;
  // The ends are written as read and given, so a finished tween lands exactly on its target.
  glm::vec4 value = eased == 1.0f ? step.to : (eased == 0.0f ? step.from : step.from + change * eased);
  // From 10 to 15, cycle 2 adds 2 * 5 and so runs from 20 to 25.
  if (loopType_ == LoopType::Incremental && cycle > 0) value += change * static_cast<float>(cycle);
  writeProperty(step.def.property, value);
}

void TweenRunner::writeFinalValues() {
  // Three loops end in cycle 2, while an endless runner settles for the cycle it is in. Callback
  // steps not yet reached are not run, since writeStep ignores them.
  const int finalCycle = loops_ > 0 ? loops_ - 1 : cycle_;
  const bool unstarted = std::any_of(steps_.begin(), steps_.end(), [](const TweenStep& s) {
    return s.kind == TweenStep::Kind::Property && !s.started;
  });
  // Steps never reached read their start values in order, each after the one before has ended.
  if (unstarted && finalCycle != 0) {
    for (TweenStep& step : steps_) {
      startStep(step);
      writeStep(step, 1.0, 0);
    }
  }
  if (reversedCycle(finalCycle)) {
    // Last step first, as in playback, so that of several steps on one property the earliest has
    // the final word.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) writeStep(*it, 0.0, finalCycle);
  } else {
    for (TweenStep& step : steps_) {
      startStep(step);
      writeStep(step, 1.0, finalCycle);
    }
  }
}

void TweenRunner::markDead() {
  alive_ = false;
  playing_ = false;
  ++generation_;
}

}  // namespace vt::detail
