#pragma once
// Easing curves, numbered the way the level table stores them.
#include <string_view>

namespace vt {

/// The standard easing set. The numbers are stored in level data, so they never change.
enum class Ease : int {
  Unset = 0,
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,  // 31: the last curve we support; 32-35 (flash curves) are refused
};

/// The curve used by any tween that does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps a stored easing number (1..31) to its curve; throws std::invalid_argument naming the
/// number for 0 (unset), the flash curves 32..35 and anything else out of range.
Ease easeFromNumber(int number);

/// The curve's name, e.g. "InOutExpo", for log lines.
std::string_view easeName(Ease ease);

/// Eased progress for `t` in [0, 1] (clamped); exactly 0 at t = 0 and 1 at t = 1.
/// `Ease::Unset` evaluates the default curve.
float evaluateEase(Ease ease, float t);

}  // namespace vt
