#pragma once
// Measurements of clips for the sound tests: levels, loop seams and spectral fingerprints.
#include "platform/audio/clip.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace vt::audio::testing {

/// Root-mean-square level of all samples, 0..1.
double rms(const Clip& clip);
/// Largest absolute sample, 0..1.
double peak(const Clip& clip);
/// RMS of `channel` over frames [from, from + count).
double windowRms(const Clip& clip, int channel, std::size_t from, std::size_t count);

/// How the end of a clip joins its start when it loops, in one channel.
struct Seam {
  /// |first sample - last sample|.
  double jump = 0.0;
  /// Median |x[i+1] - x[i]| over the whole clip: what an ordinary step looks like.
  double typicalStep = 0.0;
};
Seam loopSeam(const Clip& clip, int channel);

/// Share of the clip's energy in each octave band (below 172 Hz, 172-345, ... , above 11 kHz),
/// summing to 1.
using BandProfile = std::array<double, 8>;
BandProfile bandProfile(const Clip& clip);

/// What a clip sounds like in brief: its spectral balance and its length.
struct Fingerprint {
  BandProfile bands{};
  double seconds = 0.0;
};
Fingerprint fingerprint(const Clip& clip);
/// How far apart two fingerprints are: 0 for equal clips, about 0.1 for a slight change of tone.
double distance(const Fingerprint& a, const Fingerprint& b);

}  // namespace vt::audio::testing
