/*
 * Collects voices in a stereo float buffer and finishes it as a 16-bit clip. Sums may pass full
 * scale while mixing; normalise() and softLimit() can bring them back, and toClip() clamps
 * whatever still exceeds it. In a looped mix add() wraps tails round to the start, so the loop
 * joins without a gap; otherwise they are cut at the end.
 */
#include "platform/audio/synth/mix.hpp"

#include <algorithm>
#include <cmath>

namespace vt::audio::synth {

Mix::Mix(int sampleRate, std::size_t frames, bool looped)
    : sampleRate_(sampleRate), looped_(looped), left_(frames, 0.0f), right_(frames, 0.0f) {}

Mix Mix::ofSeconds(int sampleRate, double seconds, bool looped) {
  return Mix(sampleRate, static_cast<std::size_t>(std::llround(seconds * sampleRate)), looped);
}

std::int64_t Mix::frameAt(double seconds) const { return std::llround(seconds * sampleRate_); }

void Mix::add(std::int64_t frame, const std::vector<float>& values, Pan pan) {
  const auto size = static_cast<std::int64_t>(frames());
  // An empty buffer would make the modulo below divide by zero.
  if (size == 0) return;
  // Linear pan: the centre keeps full level on both sides, so a mono downmix is unchanged.
  const float leftGain = std::min(1.0f, 1.0f - pan);
  // A pan of 0.3 gives 0.7 on the left and 1.0 on the right: the far side drops and the near side
  // is never boosted.
  const float rightGain = std::min(1.0f, 1.0f + pan);
  std::size_t from = 0;
  // In a looped buffer of 100 frames, 25 values added at frame 90 go in as a run of 10 at 90 and
  // one of 15 at 0.
  while (from < values.size()) {
    std::int64_t at = frame + static_cast<std::int64_t>(from);
    if (looped_) {
      at %= size;
      // The remainder keeps the sign of its left operand: frame -10 of 100 stays -10 and becomes
      // 90 here.
      if (at < 0) at += size;
    } else if (at < 0) {
      // Values before the start are dropped: from frame -3, the first three are skipped and the
      // fourth lands on frame 0.
      from += static_cast<std::size_t>(-at);
      continue;
    } else if (at >= size) {
      return;
    }
    // Copy up to the buffer's end in one run; a looped buffer carries on from its start.
    const auto run = std::min(values.size() - from, static_cast<std::size_t>(size - at));
    float* left = left_.data() + at;
    float* right = right_.data() + at;
    for (std::size_t i = 0; i < run; ++i) {
      left[i] += values[from + i] * leftGain;
      right[i] += values[from + i] * rightGain;
    }
    from += run;
  }
}

void Mix::addMix(const Mix& other, float gain) {
  // Frames are matched one to one without resampling, so both mixes should share a sample rate;
  // anything past the shorter one is left out.
  const std::size_t count = std::min(frames(), other.frames());
  for (std::size_t i = 0; i < count; ++i) {
    left_[i] += other.left_[i] * gain;
    right_[i] += other.right_[i] * gain;
  }
}

float Mix::peak() const {
  float peak = 0.0f;
  for (std::size_t i = 0; i < frames(); ++i) peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  return peak;
}

void Mix::normalise(float target) {
  const float current = peak();
  // A silent mix has no peak to scale from and stays as it is.
  if (current <= 0.0f) return;
  const float gain = target / current;
  for (std::size_t i = 0; i < frames(); ++i) {
    left_[i] *= gain;
    right_[i] *= gain;
  }
}

void Mix::softLimit(float knee) {
  const float room = 1.0f - knee;
  auto shape = [knee, room](float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= knee) return x;
    // The curve meets the straight part at the knee and levels off towards 1. With a knee of 0.8,
    // 1.2 becomes 0.8 + 0.2 * tanh(2), about 0.993.
    const float over = knee + room * std::tanh((magnitude - knee) / room);
    return std::copysign(over, x);
  };
  std::transform(left_.begin(), left_.end(), left_.begin(), shape);
  std::transform(right_.begin(), right_.end(), right_.begin(), shape);
}

void Mix::fadeEdges(double inSeconds, double outSeconds) {
  const auto count = static_cast<double>(frames());
  // At least one frame, which avoids dividing by zero; even with zero seconds the first and last
  // frames become silent.
  const double fadeIn = std::max(1.0, inSeconds * sampleRate_);
  const double fadeOut = std::max(1.0, outSeconds * sampleRate_);
  for (std::size_t i = 0; i < frames(); ++i) {
    const double t = static_cast<double>(i);
    const double gain = std::min({1.0, t / fadeIn, (count - 1.0 - t) / fadeOut});
    left_[i] *= static_cast<float>(std::max(0.0, gain));
    right_[i] *= static_cast<float>(std::max(0.0, gain));
  }
}

Clip Mix::toClip(std::string name, int channels) const {
  Clip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate_;
  clip.channels = channels == 2 ? 2 : 1;
  clip.samples.reserve(frames() * static_cast<std::size_t>(clip.channels));
  auto quantise = [](float x) {
    // The upper limit is one step under 1.0, because 32768 does not fit in 16 bits while -32768
    // does.
    const float scaled = std::clamp(x, -1.0f, 32767.0f / 32768.0f) * 32768.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
  };
  for (std::size_t i = 0; i < frames(); ++i) {
    if (clip.channels == 2) {
      clip.samples.push_back(quantise(left_[i]));
      clip.samples.push_back(quantise(right_[i]));
    } else {
      // Averaging keeps a centred sound at its level.
      clip.samples.push_back(quantise(0.5f * (left_[i] + right_[i])));
    }
  }
  return clip;
}

}  // namespace vt::audio::synth
