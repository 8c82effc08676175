#include "platform/audio/synth/space.hpp"

#include "platform/audio/synth/filter.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vt::audio::synth {
namespace {

class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : buffer_(std::max<std::size_t>(1, length), 0.0f) {}
  float read() const { return buffer_[position_]; }
  void write(float value) {
    buffer_[position_] = value;
    if (++position_ == buffer_.size()) position_ = 0;
  }

 private:
  std::vector<float> buffer_;
  std::size_t position_ = 0;
};

class Comb {
 public:
  Comb(std::size_t length, float feedback, float damping) : line_(length), feedback_(feedback), damping_(damping) {}
  float process(float input) {
    const float out = line_.read();
    filtered_ = out * (1.0f - damping_) + filtered_ * damping_;
    line_.write(input + filtered_ * feedback_);
    return out;
  }

 private:
  DelayLine line_;
  float feedback_;
  float damping_;
  float filtered_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : line_(length) {}
  float process(float input) {
    const float delayed = line_.read();
    line_.write(input + delayed * 0.5f);
    return delayed - input;
  }

 private:
  DelayLine line_;
};

// Tunings in frames at 44.1 kHz, mutually prime so the echoes do not pile up into a pitch.
constexpr std::array<int, 8> kCombTunings = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassTunings = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

class RoomChannel {
 public:
  RoomChannel(const ReverbDef& def, int sampleRate, int spread) {
    const double scale = sampleRate / 44100.0;
    const float feedback = 0.7f + 0.28f * def.roomSize;
    const float damping = 0.4f * def.damping;
    for (int tuning : kCombTunings) combs_.emplace_back(static_cast<std::size_t>((tuning + spread) * scale), feedback, damping);
    for (int tuning : kAllPassTunings) allPasses_.emplace_back(static_cast<std::size_t>((tuning + spread) * scale));
  }
  float process(float input) {
    float out = 0.0f;
    for (Comb& comb : combs_) out += comb.process(input);
    for (AllPass& pass : allPasses_) out = pass.process(out);
    return out;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
};

// Seconds of the loop's end run through an effect before the real pass: long enough for the
// longest room and echo here to fall below -80 dB, so what rings on from there is inaudible.
constexpr double kSettleSeconds = 6.0;

// Runs `step(frame, dryLeft, dryRight, wetLeftOut, wetRightOut)` over the buffer; a looped buffer
// first settles over its end, so the effect state at the start is the one the loop wraps round with.
template <typename Step>
void runEffect(Mix& mix, Step&& step, float dryLevel, float wetLevel) {
  const std::size_t frames = mix.frames();
  float wetLeft = 0.0f;
  float wetRight = 0.0f;
  if (mix.looped()) {
    const std::size_t settle = std::min(frames, static_cast<std::size_t>(kSettleSeconds * mix.sampleRate()));
    for (std::size_t i = frames - settle; i < frames; ++i) step(mix.left()[i], mix.right()[i], wetLeft, wetRight);
  }
  for (std::size_t i = 0; i < frames; ++i) {
    const float dryLeft = mix.left()[i];
    const float dryRight = mix.right()[i];
    step(dryLeft, dryRight, wetLeft, wetRight);
    mix.left()[i] = dryLeft * dryLevel + wetLeft * wetLevel;
    mix.right()[i] = dryRight * dryLevel + wetRight * wetLevel;
  }
}

}  // namespace

void applyReverb(Mix& mix, const ReverbDef& def) {
  RoomChannel leftRoom(def, mix.sampleRate(), 0);
  RoomChannel rightRoom(def, mix.sampleRate(), kStereoSpread);
  const float same = 0.5f + 0.5f * def.width;
  const float cross = 0.5f - 0.5f * def.width;
  auto step = [&](float inLeft, float inRight, float& outLeft, float& outRight) {
    const float input = (inLeft + inRight) * kInputGain;
    const float roomLeft = leftRoom.process(input);
    const float roomRight = rightRoom.process(input);
    outLeft = roomLeft * same + roomRight * cross;
    outRight = roomRight * same + roomLeft * cross;
  };
  runEffect(mix, step, def.dry, def.wet);
}

void applyEcho(Mix& mix, const EchoDef& def) {
  const auto length = static_cast<std::size_t>(def.delay * mix.sampleRate());
  DelayLine leftLine(length);
  DelayLine rightLine(length);
  OnePoleLowPass leftTone(def.toneCutoff, mix.sampleRate());
  OnePoleLowPass rightTone(def.toneCutoff, mix.sampleRate());
  auto step = [&](float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = leftLine.read();
    outRight = rightLine.read();
    const float backLeft = leftTone.process(outLeft) * def.feedback;
    const float backRight = rightTone.process(outRight) * def.feedback;
    if (def.pingPong) {
      // Everything enters on the left and each repeat crosses over.
      leftLine.write(0.5f * (inLeft + inRight) + backRight);
      rightLine.write(backLeft);
    } else {
      leftLine.write(inLeft + backLeft);
      rightLine.write(inRight + backRight);
    }
  };
  runEffect(mix, step, 1.0f, def.wet);
}

}  // namespace vt::audio::synth
