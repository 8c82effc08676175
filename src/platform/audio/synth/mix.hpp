#pragma once
// The stereo float buffer every synthesised sound is mixed into.
#include "platform/audio/clip.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vt::audio::synth {

/// How far left (-1) or right (+1) a voice sits; 0 is the centre.
using Pan = float;

class Mix {
 public:
  /// A silent buffer of `frames` frames. A looped buffer wraps writes past its end round to its
  /// start, so a note held over the loop point rings on into the next pass.
  Mix(int sampleRate, std::size_t frames, bool looped = false);
  /// A silent buffer long enough for `seconds`.
  static Mix ofSeconds(int sampleRate, double seconds, bool looped = false);

  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// Number of frames.
  std::size_t frames() const { return left_.size(); }
  /// True when writes wrap round.
  bool looped() const { return looped_; }
  /// The frame index of a time in seconds (rounded).
  std::int64_t frameAt(double seconds) const;

  /// Adds a run of mono samples starting at `frame`, placed by `pan`; samples outside the buffer
  /// are dropped unless it is looped.
  void add(std::int64_t frame, const std::vector<float>& values, Pan pan = 0.0f);
  /// Adds `other` frame by frame, scaled by `gain` (the buffers must have the same length).
  void addMix(const Mix& other, float gain = 1.0f);

  /// Left channel samples.
  std::vector<float>& left() { return left_; }
  const std::vector<float>& left() const { return left_; }
  /// Right channel samples.
  std::vector<float>& right() { return right_; }
  const std::vector<float>& right() const { return right_; }

  /// Largest absolute sample of either channel.
  float peak() const;
  /// Scales both channels so the peak becomes `target` (a silent buffer stays silent).
  void normalise(float target);
  /// Rounds off peaks above `knee` smoothly so nothing exceeds 1 (tanh-shaped, memoryless).
  void softLimit(float knee);
  /// Fades the first and last `seconds` in and out, for one-shots that must start and end at rest.
  void fadeEdges(double inSeconds, double outSeconds);

  /// The buffer as a 16-bit clip; `channels` 1 downmixes to mono.
  Clip toClip(std::string name, int channels) const;

 private:
  int sampleRate_;
  bool looped_;
  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace vt::audio::synth
