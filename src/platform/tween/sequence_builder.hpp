#pragma once
// Builds a sequence: steps played one after another, looped and called back as a whole.
#include "platform/tween/tween_def.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/tween/tween_types.hpp"

#include <memory>

namespace vt {

/// Made by `TweenEngine::sequence`; nothing runs until `play`. Each appended tween reads its
/// start value when its turn comes. Loops replay the whole sequence: yoyo runs it backwards on
/// odd cycles, incremental moves every tween on by its own change each cycle.
class SequenceBuilder {
 public:
  SequenceBuilder(std::shared_ptr<detail::TweenPool> pool, OwnerToken owner);

  /// Appends a tween after everything appended so far.
  SequenceBuilder& append(TweenDef tween);
  /// Appends a pause of `seconds`.
  SequenceBuilder& appendInterval(float seconds);
  /// Appends an instant call.
  SequenceBuilder& appendCallback(std::function<void()> callback);
  /// Total cycles of the whole sequence (1 once, negative forever) and how they begin.
  SequenceBuilder& loops(int count, LoopType type = LoopType::Restart);
  /// Seconds before the first step begins.
  SequenceBuilder& delay(float seconds);
  /// Clock that drives the sequence.
  SequenceBuilder& timeBase(TimeBase base);
  /// Runs after every completed cycle, the last one included.
  SequenceBuilder& onStepComplete(std::function<void()> callback);
  /// Runs once, after the last cycle.
  SequenceBuilder& onComplete(std::function<void()> callback);
  /// Hands the sequence to the engine; it first advances at the next update. A builder plays once.
  TweenHandle play();

 private:
  std::shared_ptr<detail::TweenPool> pool_;
  detail::RunnerSetup spec_;
  bool played_ = false;
};

}  // namespace vt
