#include "tune/tune_ring_forecast.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/scene/game_object.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt::tune {
namespace {

// Below this much eased progress between two looks, the sweep divides by too little to trust.
constexpr double kLeastProgress = 0.02;

double wrapDegrees(double d) {
  d = std::fmod(d + 180.0, 360.0);
  if (d < 0) d += 360.0;
  return d - 180.0;
}

Ease levelEase(int number) {
  // The game turns an unknown curve number with the default curve; so does the forecast.
  try {
    return easeFromNumber(number);
  } catch (const std::invalid_argument&) {
    return Ease::Unset;
  }
}

}  // namespace

float RingForecast::progress(double seconds) const {
  return evaluateEase(ease_, static_cast<float>(seconds / turnSeconds_));
}

void RingForecast::look(MatchWorld& world) {
  GameManager& gm = world.game();
  if (!gm.container || !gm.sequence.valid() || gm.LEVEL.rotateDelay <= 0) {
    into_ = -1;
    sweep_.reset();
    seen_ = false;
    return;
  }
  ease_ = levelEase(gm.LEVEL.rotateEaseType);
  turnSeconds_ = gm.LEVEL.rotateDelay;
  const float angle = gm.container->eulerAngleZ();
  if (seen_) turned_ += wrapDegrees(static_cast<double>(angle) - lastAngle_);
  lastAngle_ = angle;
  seen_ = true;

  const double into = gm.sequence.elapsed();
  if (into_ < 0 || into < into_) {
    // A new turn: its sweep is drawn afresh.
    firstInto_ = into;
    firstTurned_ = turned_;
    sweep_.reset();
  }
  into_ = into;
  const double moved = progress(into) - progress(firstInto_);
  if (std::abs(moved) >= kLeastProgress) sweep_ = (turned_ - firstTurned_) / moved;
}

std::optional<float> RingForecast::turnBy(float ahead) const {
  if (!sweep_ || into_ < 0 || into_ + ahead > turnSeconds_) return std::nullopt;
  const double degrees = *sweep_ * (progress(into_ + ahead) - progress(into_));
  return glm::radians(static_cast<float>(degrees));
}

float RingForecast::turnLeft() const {
  return into_ < 0 ? 0.f : static_cast<float>(std::max(0.0, turnSeconds_ - into_));
}

}  // namespace vt::tune
