/*
 * Collects steps and playback settings in one RunnerSetup and gives it to the pool on play. The
 * append calls add to the step list in call order, while the other setters overwrite a single
 * value, so the last call wins. Each returns the builder itself to allow chaining.
 */
#include "platform/tween/sequence_builder.hpp"

#include "platform/base/log.hpp"
#include "platform/tween/tween_pool.hpp"

#include <utility>

namespace vt {

SequenceBuilder::SequenceBuilder(std::shared_ptr<detail::TweenPool> pool, OwnerToken owner)
    : pool_(std::move(pool)) {
  spec_.owner = std::move(owner);
}

SequenceBuilder& SequenceBuilder::append(TweenDef tween) {
  detail::TweenStep step;
  step.kind = detail::TweenStep::Kind::Property;
  step.duration = tween.duration;
  // The default is filled in here, so the stored step carries a concrete curve.
  if (tween.ease == Ease::Unset) tween.ease = kDefaultEase;
  step.def = std::move(tween);
  spec_.steps.push_back(std::move(step));
  return *this;
}

SequenceBuilder& SequenceBuilder::appendInterval(float seconds) {
  detail::TweenStep step;
  step.kind = detail::TweenStep::Kind::Interval;
  step.duration = seconds;
  spec_.steps.push_back(std::move(step));
  return *this;
}

// The step gets no duration of its own, unlike a tween or an interval.
SequenceBuilder& SequenceBuilder::appendCallback(std::function<void()> callback) {
  detail::TweenStep step;
  step.kind = detail::TweenStep::Kind::Callback;
  step.callback = std::move(callback);
  spec_.steps.push_back(std::move(step));
  return *this;
}

SequenceBuilder& SequenceBuilder::loops(int count, LoopType type) {
  spec_.loops = count;
  spec_.loopType = type;
  return *this;
}

SequenceBuilder& SequenceBuilder::delay(float seconds) {
  spec_.delay = seconds;
  return *this;
}

SequenceBuilder& SequenceBuilder::timeBase(TimeBase base) {
  spec_.timeBase = base;
  return *this;
}

SequenceBuilder& SequenceBuilder::onStepComplete(std::function<void()> callback) {
  spec_.onStepComplete = std::move(callback);
  return *this;
}

SequenceBuilder& SequenceBuilder::onComplete(std::function<void()> callback) {
  spec_.onComplete = std::move(callback);
  return *this;
}

TweenHandle SequenceBuilder::play() {
  // The first play moves the setup out, so a second one would start from a moved-from setup. It is
  // logged and answered with an empty handle instead.
  if (played_) {
    log::error("a sequence builder was played twice; build a new sequence for each play");
    return {};
  }
  played_ = true;
  return pool_->start(std::move(spec_));
}

}  // namespace vt
