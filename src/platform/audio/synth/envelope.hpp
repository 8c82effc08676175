#pragma once
// Amplitude shapes over a note's life.

namespace vt::audio::synth {

/// Attack, decay, sustain, release. The note is held for a gate time; the release follows it.
struct Envelope {
  /// Seconds from silence to full level (a floor of a millisecond keeps onsets click-free).
  double attack = 0.005;
  /// Seconds for most of the fall from full level to the sustain level.
  double decay = 0.1;
  /// Level held while the gate is open, 0..1.
  double sustain = 0.7;
  /// Seconds from the gate's end to silence.
  double release = 0.08;

  /// Level at `t` seconds after the onset of a note held for `gate` seconds; 0 once released.
  double level(double t, double gate) const;
  /// Seconds until a note held for `gate` falls silent.
  double length(double gate) const { return gate + release; }
};

/// A plucked or struck shape: quick attack, exponential fall to silence over about `decay`.
Envelope percussive(double decay, double attack = 0.002);

}  // namespace vt::audio::synth
