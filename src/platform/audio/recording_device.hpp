#pragma once
// A device for tests: nothing is heard, every source call is written down.
#include "platform/audio/audio_device.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt::audio {

/// One recorded call.
struct RecordedCall {
  /// Which source made it: 0 for the device's first source, 1 for the next, ...
  int source = 0;
  /// The call as text: "oneshot Hit", "clip NormalBGM", "loop on", "play NormalBGM", "play none",
  /// "stop", "mute on", "mute off".
  std::string text;
};

class RecordingAudioDevice final : public AudioDevice {
 public:
  /// `clock` (seconds) tells the sources when a clip that does not loop has run out; the default
  /// is a steady clock.
  explicit RecordingAudioDevice(std::function<double()> clock = {});

  std::unique_ptr<AudioSource> createSource() override;
  std::string_view backendName() const override { return "recording"; }

  /// Every call of every source of this device, in order.
  const std::vector<RecordedCall>& calls() const { return *calls_; }
  /// The texts of the calls made by one source, in order.
  std::vector<std::string> callsOf(int source) const;
  /// Every call as "<source> <text>", e.g. "1 play NormalBGM".
  std::vector<std::string> lines() const;
  /// Forgets the calls recorded so far.
  void clear() { calls_->clear(); }

 private:
  std::function<double()> clock_;
  // Shared with the sources, so one that outlives the device can still record safely.
  std::shared_ptr<std::vector<RecordedCall>> calls_ = std::make_shared<std::vector<RecordedCall>>();
  int nextSource_ = 0;
};

}  // namespace vt::audio
