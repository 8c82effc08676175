/*
 * Moves one clip along its clock, writes its values into the widgets, then runs the operations of
 * the events it has reached. play() and stop() both bump generation_, which is how update()
 * notices that an operation changed what plays. playing_ points into clips_, so code that changes
 * the vector has to set it again.
 */
#include "platform/ui/ui_animator.hpp"

#include <algorithm>

#include "platform/base/log.hpp"

namespace vt::ui {

void UiAnimator::addClip(UiClip clip) {
  // The name is copied first, since playing_ may point at freed storage once the vector grows. A
  // playing clip replaced by its namesake goes on from the same time_.
  const std::string playingName = playing_ ? playing_->name() : std::string();
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](const UiClip& c) { return c.name() == clip.name(); });
  if (same != clips_.end()) *same = std::move(clip);
  else clips_.push_back(std::move(clip));
  // The vector may have moved: find the playing clip again.
  if (playing_) {
    playing_ = &*std::find_if(clips_.begin(), clips_.end(), [&](const UiClip& c) { return c.name() == playingName; });
  }
}

void UiAnimator::setOperation(std::string name, std::function<void()> operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool UiAnimator::play(std::string_view clip) {
  auto found = std::find_if(clips_.begin(), clips_.end(), [&](const UiClip& c) { return c.name() == clip; });
  if (found == clips_.end()) {
    log::warn("ui clip: no clip named {}", clip);
    return false;
  }
  ++generation_;
  playing_ = &*found;
  time_ = 0;
  nextEvent_ = 0;
  playing_->apply(0);
  return true;
}

void UiAnimator::stop() {
  ++generation_;
  playing_ = nullptr;
  time_ = 0;
  nextEvent_ = 0;
}

bool UiAnimator::isPlaying(std::string_view clip) const { return playing_ && playing_->name() == clip; }

void UiAnimator::update(double gameDelta, double realDelta) {
  if (!playing_) return;
  const UiClip& clip = *playing_;
  const double delta = clip.timeMode() == ClipTime::Game ? gameDelta : realDelta;
  // A negative delta counts as 0, and time stops at the clip's end so that a long frame still
  // writes the final values: 0.9 s plus 0.3 s in a 1 s clip gives 1.
  time_ = std::min(clip.duration(), time_ + static_cast<float>(std::max(0.0, delta)));
  clip.apply(time_);

  const unsigned generation = generation_;
  const auto& events = clip.events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
    // The index moves on before the call, so the 0 that play() or stop() sets during it is not
    // overwritten.
    const std::string& operation = events[nextEvent_++].operation;
    fire(operation);
    // The operation may have stopped this clip or started another: leave the rest to that.
    if (generation != generation_) return;
  }
  if (time_ >= clip.duration()) playing_ = nullptr;
}

void UiAnimator::fire(const std::string& operation) {
  auto found = operations_.find(operation);
  if (found == operations_.end() || !found->second) {
    if (warned_.insert(operation).second) log::warn("ui clip {}: no operation {}", playing_->name(), operation);
    return;
  }
  auto call = found->second;  // the operation may replace itself
  call();
}

}  // namespace vt::ui
