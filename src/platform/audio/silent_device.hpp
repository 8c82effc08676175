#pragma once
// The device of a run without sound: headless, or no output could be opened.
#include "platform/audio/audio_device.hpp"

#include <string>

namespace vt::audio {

class SilentAudioDevice final : public AudioDevice {
 public:
  /// `reason` is why no real output is used; when given it is logged here, once, as
  /// "No audio device: playing silently (<reason>)". Headless runs pass none.
  explicit SilentAudioDevice(std::string reason = {});

  std::unique_ptr<AudioSource> createSource() override;
  std::string_view backendName() const override { return "silent"; }
  /// Why this device is silent; empty for a headless run.
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace vt::audio
