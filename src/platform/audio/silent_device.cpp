/*
 * Logs the reason for silence, if one is given, and hands out simulated sources that keep time on
 * the steady clock without a recorder.
 */
#include "platform/audio/silent_device.hpp"

#include "platform/audio/simulated_source.hpp"
#include "platform/base/log.hpp"

namespace vt::audio {

SilentAudioDevice::SilentAudioDevice(std::string reason) : reason_(std::move(reason)) {
  if (!reason_.empty()) log::warn("No audio device: playing silently ({})", reason_);
}

std::unique_ptr<AudioSource> SilentAudioDevice::createSource() { return std::make_unique<SimulatedSource>(); }

}  // namespace vt::audio
