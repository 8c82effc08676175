#pragma once
// A sound held in memory: 16-bit PCM frames, interleaved when stereo.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vt::audio {

struct Clip {
  /// The name it is found by.
  std::string name;
  /// Frames per second.
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo, interleaved left then right).
  int channels = 1;
  /// All samples, frame after frame.
  std::vector<std::int16_t> samples;

  /// Number of frames (samples per channel).
  std::size_t frameCount() const;
  /// Length in seconds.
  double durationSeconds() const;
  /// Sample `frame` of `channel` scaled to [-1, 1).
  float sampleAt(std::size_t frame, int channel) const;
  /// True when the clip can be played: a known layout and at least one frame.
  bool isPlayable() const;
};

}  // namespace vt::audio
