#pragma once
// UI animation clips: keyframed widget properties and events that call named operations.
#include <string>
#include <vector>

#include "platform/ui/widget.hpp"

namespace vt::ui {

/// The widget properties a clip can animate.
enum class ClipProperty { OffsetX, OffsetY, Scale, Alpha };

/// Curve of the segment that ends at a keyframe.
enum class ClipEase { Linear, EaseOut, EaseInOut, OutBack };

struct Keyframe {
  /// Seconds from the clip's start.
  float time = 0;
  /// Property value at that time.
  float value = 0;
  /// Curve from the previous keyframe to this one.
  ClipEase ease = ClipEase::Linear;
};

/// Which clock drives a clip: game time stops with the time scale, real time does not.
enum class ClipTime { Game, Real };

struct UiClipDef {
  /// Name the clip is played by, e.g. "WinUIAni".
  std::string name{};
  /// Length in seconds.
  float duration = 1;
  /// The clock that drives it.
  ClipTime time = ClipTime::Game;
};

class UiClip {
 public:
  struct Track {
    WidgetRef target;
    ClipProperty property;
    std::vector<Keyframe> keys;
  };
  struct Event {
    float time;
    std::string operation;
  };

  explicit UiClip(UiClipDef def);

  /// Animates `property` of `target` through `keys` (sorted by time here).
  UiClip& track(Widget& target, ClipProperty property, std::vector<Keyframe> keys);
  /// Calls the operation named `operation` when playback reaches `time`.
  UiClip& event(float time, std::string operation);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  ClipTime timeMode() const { return time_; }
  /// The events, sorted by time (equal times keep the order they were added in).
  const std::vector<Event>& events() const { return events_; }

  /// Writes every track's value at `seconds` into its widget; gone widgets are skipped.
  void apply(float seconds) const;

 private:
  std::string name_;
  float duration_;
  ClipTime time_;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

/// A track's value at `seconds`: held before the first and after the last keyframe.
float sampleKeys(const std::vector<Keyframe>& keys, float seconds);

}  // namespace vt::ui
