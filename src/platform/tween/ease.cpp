/*
 * Maps stored easing numbers to curves, curves to names, and progress to eased progress.
 * evaluateEase settles both ends itself and passes only values strictly between 0 and 1 to
 * curveValue, which picks the matching tweeny function. The enum, the name table and the switch
 * have to stay in step: a new curve needs an entry in each of them.
 */
#include "platform/tween/ease.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>  // Debian's tweeny headers use fixed-width ints without including this
#include <stdexcept>
#include <tweeny/easing.h>

namespace vt {
namespace {

// Sizes kNames and bounds both range checks, so it must name the highest-numbered curve.
constexpr int kLastSupported = static_cast<int>(Ease::InOutBounce);

// Indexed by the enum's number, so the order must match Ease exactly; entry 0 is Unset and entry
// 31 is InOutBounce.
constexpr std::array<std::string_view, kLastSupported + 1> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",   "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart", "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

template <typename Curve>
float run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}

float curveValue(Ease ease, float t) {
  using E = tweeny::easing;
  switch (ease) {
    // Recurses just once, because kDefaultEase is a real curve; setting that constant to Unset
    // would make this endless.
    case Ease::Unset: return curveValue(kDefaultEase, t);
    case Ease::Linear: return run(E::linear, t);
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
  }
  // Reached only by a number outside the enum, for example from an unchecked cast; it then moves
  // linearly.
  return run(E::linear, t);
}

}  // namespace

// Refuses 0 although Ease::Unset exists, so stored data has to name a real curve. The range check
// is what makes the cast below yield a named enumerator.
Ease easeFromNumber(int number) {
  if (number < 1 || number > kLastSupported) {
    throw std::invalid_argument(fmt::format(
        "easing number {} is not a supported curve (expected 1..{}; 0 is unset, 32..35 are flash curves)",
        number, kLastSupported));
  }
  return static_cast<Ease>(number);
}

// Unlike easeFromNumber it accepts 0, which gives "Unset", and it never throws: -1 or 32 gives
// "Invalid".
std::string_view easeName(Ease ease) {
  const int number = static_cast<int>(ease);
  if (number < 0 || number > kLastSupported) return "Invalid";
  return kNames[static_cast<std::size_t>(number)];
}

// The first test is written as a negation so that NaN, which fails every comparison, also returns
// 0 instead of reaching the curve.
float evaluateEase(Ease ease, float t) {
  // The exponential curves miss their ends by 2^-10 in the textbook formula; tweens must land
  // exactly on their targets, so the ends are pinned for every curve.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return curveValue(ease, t);
}

}  // namespace vt
