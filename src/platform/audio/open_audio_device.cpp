/*
 * Picks the output device and falls back to a silent one when SDL_mixer cannot be opened.
 */
#include "platform/audio/audio_device.hpp"
#include "platform/audio/recording_device.hpp"
#include "platform/audio/sdl_mixer_device.hpp"
#include "platform/audio/silent_device.hpp"

#include <exception>

namespace vt::audio {

std::unique_ptr<AudioDevice> openAudioDevice(bool headless, HeadlessAudio headlessAudio) {
  if (headless) {
    if (headlessAudio == HeadlessAudio::Recording) return std::make_unique<RecordingAudioDevice>();
    return std::make_unique<SilentAudioDevice>();
  }
  std::string error;
  // An exception is handled like a null device: its text becomes the reason given to the silent
  // device.
  try {
    if (auto device = SdlMixerDevice::open({}, &error)) return device;
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  return std::make_unique<SilentAudioDevice>(error.empty() ? "unknown error" : error);
}

}  // namespace vt::audio
