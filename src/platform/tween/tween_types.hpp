#pragma once
// The small vocabulary shared by every kind of tween: loops, clocks, owners, options.
#include "platform/tween/ease.hpp"

#include <functional>
#include <memory>

namespace vt {

/// How a looping tween or sequence begins each cycle after the first.
enum class LoopType : int {
  Restart = 0,      ///< from the start value again
  Yoyo = 1,         ///< odd cycles run backwards, end to start
  Incremental = 2,  ///< each cycle moves start and end on by (end - start)
};

/// Which clock drives a tween.
enum class TimeBase {
  Game,  ///< scaled game time: stops while the time scale is 0
  Real,  ///< unscaled real time: runs on during pauses
};

/// Ties tweens to an object: once it expires they end without touching their target, and
/// `killAll` finds them by it. The scene passes a weak_ptr to its GameObject.
using OwnerToken = std::weak_ptr<const void>;

/// Loop count that never ends.
inline constexpr int kLoopForever = -1;

/// Everything about a single tween except its target and values.
struct TweenOptions {
  /// Curve of the tween; `Unset` means `kDefaultEase`.
  Ease ease = Ease::Unset;
  /// Total number of cycles: 1 plays once, any negative number loops forever, 0 counts as 1.
  int loops = 1;
  /// How cycles after the first begin.
  LoopType loopType = LoopType::Restart;
  /// Seconds to wait before the start value is read and the tween begins.
  float delay = 0;
  /// Clock that drives the tween (and its delay).
  TimeBase timeBase = TimeBase::Game;
  /// Runs once, after the last cycle (or on kill with completion).
  std::function<void()> onComplete;
  /// Runs after every completed cycle, the last one included.
  std::function<void()> onStepComplete;
  /// The end value is an offset from the start value instead of an absolute target.
  bool relative = false;
};

}  // namespace vt
