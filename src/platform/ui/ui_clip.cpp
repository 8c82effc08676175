/*
 * Works out keyframed values over time and writes them into widgets. track() and event() keep
 * their lists sorted by time as they are filled, which sampling and in-order playback rely on;
 * apply() then samples each track at one moment.
 */
#include "platform/ui/ui_clip.hpp"

#include <algorithm>
#include <cmath>

namespace vt::ui {
namespace {

float ease(ClipEase curve, float t) {
  switch (curve) {
    case ClipEase::Linear: return t;
    case ClipEase::EaseOut: return 1 - (1 - t) * (1 - t);
    case ClipEase::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Goes past 1 before it settles: t = 0.5 gives about 1.09, while t = 0 gives 0 and t = 1 gives
    // 1.
    case ClipEase::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      const float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

void write(Widget& widget, ClipProperty property, float value) {
  switch (property) {
    case ClipProperty::OffsetX: widget.rect().offset.x = value; break;
    case ClipProperty::OffsetY: widget.rect().offset.y = value; break;
    case ClipProperty::Scale: widget.setScale({value, value}); break;
    case ClipProperty::Alpha: widget.setAlpha(value); break;
  }
}

}  // namespace

float sampleKeys(const std::vector<Keyframe>& keys, float seconds) {
  if (keys.empty()) return 0;
  if (seconds <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    // Here a.time <= seconds < b.time, so the division never meets a zero span, even with two keys
    // at one time. From 0 at 0 s to 10 at 1 s, EaseOut gives 7.5 at 0.5 s.
    if (seconds < b.time) {
      const float t = (seconds - a.time) / (b.time - a.time);
      return a.value + (b.value - a.value) * ease(b.ease, t);
    }
  }
  return keys.back().value;
}

UiClip::UiClip(UiClipDef def) : name_(std::move(def.name)), duration_(std::max(0.f, def.duration)), time_(def.time) {}

UiClip& UiClip::track(Widget& target, ClipProperty property, std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  tracks_.push_back({target.ref(), property, std::move(keys)});
  return *this;
}

UiClip& UiClip::event(float time, std::string operation) {
  // Clamped so that playback, which stops at the duration, still reaches it: an event at 1.5 s in
  // a 1 s clip fires at 1 s.
  const Event e{std::clamp(time, 0.f, duration_), std::move(operation)};
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time, [](float t, const Event& x) { return t < x.time; });
  events_.insert(at, e);
  return *this;
}

void UiClip::apply(float seconds) const {
  for (const Track& track : tracks_) {
    if (Widget* widget = track.target.get()) write(*widget, track.property, sampleKeys(track.keys, seconds));
  }
}

}  // namespace vt::ui
