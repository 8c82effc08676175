/*
 * Works out a clip's length and reads its samples, taking the frame count from the file's figure
 * when the clip is encoded.
 */
#include "platform/audio/clip.hpp"

namespace vt::audio {

std::size_t Clip::frameCount() const {
  if (isEncoded()) return encodedFrames;
  // Six stereo samples make 3 frames.
  return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

double Clip::durationSeconds() const {
  return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
}

float Clip::sampleAt(std::size_t frame, int channel) const {
  // Nothing is range-checked here. Stereo frame 2, channel 1 is index 5; -32768 becomes -1.
  return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] / 32768.0f;
}

bool Clip::isPlayable() const {
  return (channels == 1 || channels == 2) && sampleRate > 0 && frameCount() > 0;
}

}  // namespace vt::audio
