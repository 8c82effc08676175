#pragma once
// Single notes and noises, each described by a plain definition and rendered into a Mix.
#include "platform/audio/synth/envelope.hpp"
#include "platform/audio/synth/filter.hpp"
#include "platform/audio/synth/mix.hpp"
#include "platform/audio/synth/oscillator.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace vt::audio::synth {

/// A filter cutoff that moves over a voice's life: from `from` to `peak` over `rise` seconds,
/// then on to `to` by the end of the voice (exponentially, as the ear hears pitch). 0 = no filter.
struct FilterSweep {
  /// Cutoff at the onset, Hz.
  double from = 0.0;
  /// Cutoff reached after `rise`, Hz (0 = same as `from`).
  double peak = 0.0;
  /// Cutoff at the end of the voice, Hz (0 = same as `peak`).
  double to = 0.0;
  /// Seconds from `from` to `peak`.
  double rise = 0.0;
  /// Filter Q; above 1 it sings at the cutoff.
  double resonance = 0.707;

  /// True when a filter is to be applied.
  bool active() const { return from > 0.0; }
  /// Cutoff at `t` seconds into a voice lasting `length`.
  double cutoffAt(double t, double length) const;
};

/// One pitched note.
struct ToneDef {
  /// Oscillator shape.
  Wave wave = Wave::Sine;
  /// Onset, seconds from the start of the buffer.
  double start = 0.0;
  /// Seconds the note is held; the envelope's release follows.
  double gate = 0.2;
  /// Pitch at the onset, Hz.
  double frequency = 440.0;
  /// Pitch reached at the end of the gate, Hz (0 = steady).
  double glideTo = 0.0;
  /// Vibrato speed in Hz and depth in semitones; it fades in after `vibratoDelay` seconds.
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;
  double vibratoDelay = 0.0;
  /// Tremolo speed in Hz and depth (0..1 of the level).
  double tremoloRate = 0.0;
  double tremoloDepth = 0.0;
  /// Square duty cycle.
  double pulseWidth = 0.5;
  /// Cents of a second, detuned oscillator mixed in for a chorused sound (0 = one oscillator).
  double detune = 0.0;
  /// Amplitude shape.
  Envelope envelope{};
  /// Low-pass sweep over the note.
  FilterSweep lowPass{};
  /// Peak level.
  float gain = 0.3f;
  /// Stereo position.
  Pan pan = 0.0f;
};

/// A struck bell or chime: sine partials at given ratios, each dying away on its own.
struct BellDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Fundamental, Hz.
  double frequency = 1000.0;
  /// Seconds for the fundamental to die away; higher partials go faster.
  double decay = 0.8;
  /// Frequency ratio and relative level of each partial.
  std::vector<std::pair<double, float>> partials = {{1.0, 1.0f}, {2.76, 0.4f}, {5.4, 0.2f}, {8.93, 0.1f}};
  /// Peak level.
  float gain = 0.3f;
  /// Stereo position.
  Pan pan = 0.0f;
};

/// A burst of filtered noise: whooshes, swishes, hats, puffs.
struct NoiseDef {
  /// Onset, seconds.
  double start = 0.0;
  /// Seconds held; the envelope's release follows.
  double gate = 0.1;
  /// Amplitude shape.
  Envelope envelope = percussive(0.1);
  /// Which band is kept.
  FilterMode mode = FilterMode::BandPass;
  /// Filter centre or cutoff over the burst (no filter when inactive).
  FilterSweep filter{};
  /// Peak level.
  float gain = 0.3f;
  /// Stereo position.
  Pan pan = 0.0f;
  /// Noise seed, so two bursts can differ.
  std::uint32_t seed = 1;
};

/// Renders a note into `mix`.
void render(Mix& mix, const ToneDef& def);
/// Renders a bell into `mix`.
void render(Mix& mix, const BellDef& def);
/// Renders a noise burst into `mix`.
void render(Mix& mix, const NoiseDef& def);

}  // namespace vt::audio::synth
