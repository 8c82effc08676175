/*
 * Filters a signal one sample at a time, carrying state between calls, so each filter object must
 * serve a single signal and see its samples in order.
 */
#include "platform/audio/synth/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::audio::synth {

float StateVariableFilter::process(float input, double cutoff, int sampleRate) {
  // Only the cutoff is compared, so one filter must keep to one sample rate. The initial -1 makes
  // the first normal cutoff compute the coefficients.
  if (cutoff != cutoff_) {
    cutoff_ = cutoff;
    // tan() grows without bound towards half the sample rate; at 44100 Hz the cutoff stops at
    // 19845.
    const double nyquistSafe = std::clamp(cutoff, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate);
    k_ = 1.0 / std::max(0.1, resonance_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  const double v3 = input - low_;
  const double v1 = a1_ * band_ + a2_ * v3;
  const double v2 = low_ + a2_ * band_ + a3_ * v3;
  band_ = 2.0 * v1 - band_;
  low_ = 2.0 * v2 - low_;
  switch (mode_) {
    case FilterMode::LowPass:
      return static_cast<float>(v2);
    case FilterMode::BandPass:
      return static_cast<float>(v1);
    // The high-pass is what remains of the input after the band and low parts are taken out.
    case FilterMode::HighPass:
      return static_cast<float>(input - k_ * v1 - v2);
  }
  return static_cast<float>(v2);
}

OnePoleLowPass::OnePoleLowPass(double cutoff, int sampleRate)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate)) {}

float OnePoleLowPass::process(float input) {
  state_ += coefficient_ * (input - state_);
  return static_cast<float>(state_);
}

OnePoleHighPass::OnePoleHighPass(double cutoff, int sampleRate) : low_(cutoff, sampleRate) {}

float OnePoleHighPass::process(float input) { return input - low_.process(input); }

}  // namespace vt::audio::synth
