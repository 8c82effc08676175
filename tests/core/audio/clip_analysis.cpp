/*
 * Measures audio clips as plain numbers: loudness, the step where a loop wraps round, and a
 * fingerprint for telling clips apart. The fingerprint averages the channels, transforms
 * overlapping windows and sorts their energy into eight octave bands, then adds the length in
 * seconds. Two fingerprints compare as one distance. The functions keep no state between calls.
 */
#include "clip_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace vt::audio::testing {
namespace {

// Taken by value because nth_element reorders it. An even count gives the upper middle: {1, 2, 3,
// 4} yields 3.
double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double mono(const Clip& clip, std::size_t frame) {
  double sum = 0.0;
  for (int channel = 0; channel < clip.channels; ++channel) sum += clip.sampleAt(frame, channel);
  return sum / clip.channels;
}

// In-place forward radix-2 transform, without scaling; the length must be a power of two.
void fft(std::vector<std::complex<double>>& data) {
  const std::size_t n = data.size();
  // j counts in bit-reversed order: for n = 8 it runs 4, 2, 6 and on. Swapping only when i < j
  // keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = data[start + k];
        const std::complex<double> odd = data[start + k + length / 2] * w;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
        w *= step;
      }
    }
  }
}

}  // namespace

double rms(const Clip& clip) {
  double sum = 0.0;
  for (std::int16_t sample : clip.samples) sum += (sample / 32768.0) * (sample / 32768.0);
  return clip.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

double peak(const Clip& clip) {
  int largest = 0;
  // Widened to int first, so -32768 has a positive counterpart.
  for (std::int16_t sample : clip.samples) largest = std::max(largest, std::abs(static_cast<int>(sample)));
  return largest / 32768.0;
}

double windowRms(const Clip& clip, int channel, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += clip.sampleAt(i, channel) * clip.sampleAt(i, channel);
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

Seam loopSeam(const Clip& clip, int channel) {
  const std::size_t frames = clip.frameCount();
  Seam seam;
  // The clip needs at least one frame, since frames - 1 is unsigned and would wrap.
  seam.jump = std::abs(clip.sampleAt(0, channel) - clip.sampleAt(frames - 1, channel));
  std::vector<double> steps;
  steps.reserve(frames);
  for (std::size_t i = 0; i + 1 < frames; ++i) steps.push_back(std::abs(clip.sampleAt(i + 1, channel) - clip.sampleAt(i, channel)));
  seam.typicalStep = median(steps);
  return seam;
}

BandProfile bandProfile(const Clip& clip) {
  constexpr std::size_t kFrame = 2048;
  BandProfile bands{};
  std::vector<std::complex<double>> data(kFrame);
  const std::size_t frames = clip.frameCount();
  // Windows advance by half their length, so the Hann weights of two neighbours add up to one.
  // Past the clip's end they are filled with zeros.
  for (std::size_t start = 0; start < frames; start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
      data[i] = start + i < frames ? mono(clip, start + i) * hann : 0.0;
    }
    fft(data);
    // Bin 0 is the constant offset, and the upper half mirrors the lower for real input.
    for (std::size_t bin = 1; bin < kFrame / 2; ++bin) {
      const double frequency = static_cast<double>(bin) * clip.sampleRate / kFrame;
      // Band 0 lies below 172.27 Hz and each next band spans an octave: 1000 Hz gives floor(2.54)
      // + 1 = 3. The clamp puts everything higher into band 7.
      const int band = std::clamp(static_cast<int>(std::floor(std::log2(frequency / 172.27))) + 1, 0, 7);
      bands[static_cast<std::size_t>(band)] += std::norm(data[bin]);
    }
  }
  double total = 0.0;
  for (double energy : bands) total += energy;
  // A silent clip keeps all bands at zero instead of dividing by zero.
  if (total > 0.0) {
    for (double& energy : bands) energy /= total;
  }
  return bands;
}

Fingerprint fingerprint(const Clip& clip) { return {bandProfile(clip), clip.durationSeconds()}; }

double distance(const Fingerprint& a, const Fingerprint& b) {
  double spectral = 0.0;
  for (std::size_t i = 0; i < a.bands.size(); ++i) spectral += std::abs(a.bands[i] - b.bands[i]);
  // The log of the ratio treats longer and shorter alike: double or half the length adds about
  // 0.69. Both lengths must be above zero.
  return spectral + std::abs(std::log(a.seconds / b.seconds));
}

}  // namespace vt::audio::testing
