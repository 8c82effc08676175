#pragma once
// Band-limited oscillators and a seeded noise source.
#include <cstdint>

namespace vt::audio::synth {

/// The shape an oscillator repeats.
enum class Wave { Sine, Triangle, Saw, Square };

/// A phase-accumulating oscillator; saw and square are smoothed at their jumps (polyBLEP) so high
/// notes do not fizz with aliasing.
class Oscillator {
 public:
  /// Starts at `phase` (0..1 of a cycle).
  explicit Oscillator(Wave wave = Wave::Sine, double phase = 0.0) : wave_(wave), phase_(phase) {}
  /// The next sample at `frequency` Hz, in [-1, 1]; `pulseWidth` shapes the square.
  float next(double frequency, int sampleRate, double pulseWidth = 0.5);

 private:
  Wave wave_;
  double phase_;
};

/// White noise from a small xorshift generator: the same seed gives the same sound every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed == 0 ? 1u : seed) {}
  /// The next sample, uniform in [-1, 1).
  float next();
  /// The next value, uniform in [0, 1).
  float unit();

 private:
  std::uint32_t state_;
};

/// Frequency of `semitones` above `frequency` (negative goes down).
double transposed(double frequency, double semitones);

}  // namespace vt::audio::synth
