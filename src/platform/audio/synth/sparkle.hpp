#pragma once
// Glitter: tiny high chimes scattered over a stretch of time.
#include "platform/audio/synth/mix.hpp"

#include <cstdint>

namespace vt::audio::synth {

/// Where and how densely to scatter the chimes.
struct SparkleDef {
  /// First and last onset, seconds.
  double from = 0.0;
  double until = 0.5;
  /// Number of chimes.
  int count = 10;
  /// Level of the loudest chime; the others vary below it.
  float gain = 0.1f;
  /// Chooses the times, pitches and places; the same seed gives the same glitter.
  std::uint32_t seed = 1;
};

/// Adds chimes on the notes of a high major pentatonic scale (they never clash with each other).
void scatterSparkles(Mix& mix, const SparkleDef& def);

}  // namespace vt::audio::synth
