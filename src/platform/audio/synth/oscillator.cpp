/*
 * Produces waveforms one sample at a time from state that advances on each call. An oscillator
 * computes its value at the current phase, then moves the phase on, so pitch can change between
 * calls without a jump. Noise draws each value from the same evolving integer state.
 */
#include "platform/audio/synth/oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::audio::synth {
namespace {

// Residual that rounds off a unit jump at phase 0; `step` is the phase advance per sample.
double polyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double frequency, int sampleRate, double pulseWidth) {
  // Capped at half a cycle per sample. At 0 Hz the step is 0 and both polyBlep branches are
  // skipped, so nothing divides by it.
  const double step = std::min(0.5, std::abs(frequency) / sampleRate);
  double value = 0.0;
  switch (wave_) {
    case Wave::Sine:
      value = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::Triangle:
      value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
      break;
    case Wave::Saw:
      value = 2.0 * phase_ - 1.0 - polyBlep(phase_, step);
      break;
    case Wave::Square: {
      // Shifts the phase so the falling edge lands on 0, where polyBlep expects its jump.
      double falling = phase_ + (1.0 - pulseWidth);
      falling -= std::floor(falling);
      value = (phase_ < pulseWidth ? 1.0 : -1.0) + polyBlep(phase_, step) - polyBlep(falling, step);
      break;
    }
  }
  phase_ += step;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

float Noise::next() { return unit() * 2.0f - 1.0f; }

float Noise::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

double transposed(double frequency, double semitones) { return frequency * std::exp2(semitones / 12.0); }

}  // namespace vt::audio::synth
