#pragma once
// Filters for tone shaping: a resonant state-variable filter and one-pole smoothers.

namespace vt::audio::synth {

/// What a state-variable filter lets through.
enum class FilterMode { LowPass, BandPass, HighPass };

/// Zero-delay-feedback state-variable filter; the cutoff may change every sample (sweeps, wahs).
class StateVariableFilter {
 public:
  /// `resonance` is Q: 0.707 is flat, higher rings at the cutoff.
  explicit StateVariableFilter(FilterMode mode = FilterMode::LowPass, double resonance = 0.707)
      : mode_(mode), resonance_(resonance) {}
  /// Filters one sample with the cutoff at `cutoff` Hz.
  float process(float input, double cutoff, int sampleRate);

 private:
  FilterMode mode_;
  double resonance_;
  double low_ = 0.0;
  double band_ = 0.0;
  // Coefficients for the last cutoff, so a steady cutoff costs no tan() per sample.
  double cutoff_ = -1.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double k_ = 0.0;
};

/// One-pole low-pass: a gentle 6 dB/octave roll-off above `cutoff`.
class OnePoleLowPass {
 public:
  OnePoleLowPass(double cutoff, int sampleRate);
  /// Filters one sample.
  float process(float input);

 private:
  double coefficient_;
  double state_ = 0.0;
};

/// One-pole high-pass: removes rumble and DC below `cutoff`.
class OnePoleHighPass {
 public:
  OnePoleHighPass(double cutoff, int sampleRate);
  /// Filters one sample.
  float process(float input);

 private:
  OnePoleLowPass low_;
};

}  // namespace vt::audio::synth
