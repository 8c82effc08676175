#pragma once
// A sound: 16-bit PCM frames held in memory, interleaved when stereo, or left encoded in its file
// (the long ones), to be streamed or decoded when played.
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
  /// When set, the sound stays encoded in this Ogg Vorbis file and `samples` is empty.
  std::filesystem::path encodedFile{};
  /// Frames in `encodedFile`.
  std::size_t encodedFrames = 0;

  /// Number of frames (samples per channel).
  std::size_t frameCount() const;
  /// Length in seconds.
  double durationSeconds() const;
  /// True when the sound is in its file rather than in `samples`.
  bool isEncoded() const { return !encodedFile.empty(); }
  /// Sample `frame` of `channel` scaled to [-1, 1); only for a clip held in memory.
  float sampleAt(std::size_t frame, int channel) const;
  /// True when the clip can be played: a known layout and at least one frame.
  bool isPlayable() const;
};

}  // namespace vt::audio
