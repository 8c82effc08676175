#pragma once
// The drum kit, built from the voices.
#include "platform/audio/synth/mix.hpp"

namespace vt::audio::synth {

/// A kick: a sine that drops in pitch, with a short click on top.
struct KickDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Pitch at the onset and where it settles, Hz.
  double pitchFrom = 160.0;
  double pitchTo = 48.0;
  /// Seconds for the body to die away.
  double decay = 0.32;
  /// Level of the beater click, relative to the body.
  float click = 0.25f;
  /// Peak level.
  float gain = 0.8f;
  /// Stereo position.
  Pan pan = 0.0f;
};

/// A snare: a short tonal body and a band of bright noise.
struct SnareDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Seconds for the rattle to die away.
  double decay = 0.16;
  /// Pitch of the shell, Hz.
  double body = 190.0;
  /// Peak level.
  float gain = 0.45f;
  /// Stereo position.
  Pan pan = 0.0f;
  /// Noise seed.
  unsigned seed = 7;
};

/// A hi-hat: high-passed noise; open ones ring longer.
struct HatDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Seconds to die away (about 0.04 closed, 0.25 open).
  double decay = 0.04;
  /// Peak level.
  float gain = 0.12f;
  /// Stereo position.
  Pan pan = 0.2f;
  /// Noise seed.
  unsigned seed = 11;
};

/// A hand clap: three quick noise flams and a short tail.
struct ClapDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Peak level.
  float gain = 0.35f;
  /// Stereo position.
  Pan pan = -0.1f;
  /// Noise seed.
  unsigned seed = 13;
};

/// Renders a kick into `mix`.
void render(Mix& mix, const KickDef& def);
/// Renders a snare into `mix`.
void render(Mix& mix, const SnareDef& def);
/// Renders a hi-hat into `mix`.
void render(Mix& mix, const HatDef& def);
/// Renders a clap into `mix`.
void render(Mix& mix, const ClapDef& def);

}  // namespace vt::audio::synth
