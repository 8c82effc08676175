#pragma once
// Room and echo effects applied to a whole buffer. On a looped buffer they run over the loop
// once to settle and then again for real, so the tail at the end rings on into the start and the
// loop point stays seamless.
#include "platform/audio/synth/mix.hpp"

namespace vt::audio::synth {

/// A small room (parallel damped combs into series all-passes, after Schroeder and Moorer).
struct ReverbDef {
  /// 0..1: how long the room rings.
  float roomSize = 0.7f;
  /// 0..1: how quickly the highs die away in the tail.
  float damping = 0.4f;
  /// Level of the reverberated signal added to the dry one.
  float wet = 0.25f;
  /// Level the dry signal is kept at.
  float dry = 1.0f;
  /// 0..1: how different the left and right tails are.
  float width = 1.0f;
};

/// A feedback delay whose repeats grow darker; ping-pong bounces them between the sides.
struct EchoDef {
  /// Seconds between repeats.
  double delay = 0.25;
  /// 0..0.95: level of each repeat relative to the one before.
  float feedback = 0.35f;
  /// Level of the repeats added to the dry signal.
  float wet = 0.3f;
  /// Cutoff of the low-pass in the feedback path, in Hz.
  double toneCutoff = 5000.0;
  /// Alternate repeats left and right.
  bool pingPong = false;
};

/// Adds a room to `mix` in place.
void applyReverb(Mix& mix, const ReverbDef& def);
/// Adds echoes to `mix` in place.
void applyEcho(Mix& mix, const EchoDef& def);

}  // namespace vt::audio::synth
