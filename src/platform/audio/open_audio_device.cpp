#include "platform/audio/audio_device.hpp"
#include "platform/audio/mixer_library.hpp"
#include "platform/audio/recording_device.hpp"
#include "platform/audio/sdl_mixer_device.hpp"
#include "platform/audio/silent_device.hpp"

#include "platform/base/background.hpp"

#include <SDL2/SDL.h>

#include <exception>
#include <vector>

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

void leaveOpenUntilExit(std::unique_ptr<AudioDevice> device) {
  if (!device) return;
  device->silenceAll();
  // Never destroyed (that would close it), and reachable to the end, so a leak check passes it.
  static auto* leftOpen = new std::vector<AudioDevice*>;
  leftOpen->push_back(device.release());
}

std::future<void> warmAudioOutput() {
  // A failure here shows again, and is logged, when the device is opened.
  return startBackground([] {
    static_cast<void>(openMixerLibrary());
    static_cast<void>(SDL_InitSubSystem(SDL_INIT_AUDIO));
  });
}

}  // namespace vt::audio
