#pragma once
// The ring's motion as a player who has seen a level a few times knows it: each turn runs its
// curve over the level's seconds, so once the turn in progress has moved a little, how far it
// goes is known and every later angle of that turn with it. The next turn is drawn at random
// when this one ends, so nothing past its end is known.
#include "platform/tween/ease.hpp"

#include <optional>

namespace vt {
class MatchWorld;
}

namespace vt::tune {

class RingForecast {
 public:
  /// Reads the level's turn from the world after each frame; call once a frame.
  void look(MatchWorld& world);

  /// Radians the ring turns from now to `ahead` seconds from now, while the turn in progress
  /// lasts; empty when the turn's sweep is not yet known or `ahead` runs past its end.
  std::optional<float> turnBy(float ahead) const;
  /// Seconds the turn in progress has left; 0 when unknown.
  float turnLeft() const;

 private:
  /// Eased progress of the turn at `seconds` into it.
  float progress(double seconds) const;

  Ease ease_ = Ease::Unset;
  float turnSeconds_ = 0;
  /// Degrees turned since the level began, unwrapped.
  double turned_ = 0;
  float lastAngle_ = 0;
  bool seen_ = false;
  /// Seconds into the turn, at the last look and at its first look.
  double into_ = -1;
  double firstInto_ = 0;
  double firstTurned_ = 0;
  /// Degrees the whole turn sweeps, once known.
  std::optional<double> sweep_;
};

}  // namespace vt::tune
