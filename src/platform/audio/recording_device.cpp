/*
 * Makes simulated sources that append their calls as text to one list, which can be read back
 * whole or by source.
 */
#include "platform/audio/recording_device.hpp"

#include "platform/audio/simulated_source.hpp"

namespace vt::audio {

RecordingAudioDevice::RecordingAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {}

std::unique_ptr<AudioSource> RecordingAudioDevice::createSource() {
  const int source = nextSource_++;
  // Captures the shared list rather than the device, and copies each line because a view may not
  // outlast the call.
  auto recorder = [calls = calls_, source](std::string_view line) { calls->push_back({source, std::string(line)}); };
  return std::make_unique<SimulatedSource>(clock_, std::move(recorder));
}

std::vector<std::string> RecordingAudioDevice::callsOf(int source) const {
  std::vector<std::string> texts;
  for (const RecordedCall& call : *calls_) {
    if (call.source == source) texts.push_back(call.text);
  }
  return texts;
}

std::vector<std::string> RecordingAudioDevice::lines() const {
  std::vector<std::string> lines;
  lines.reserve(calls_->size());
  // Source 1 with "stop" gives "1 stop".
  for (const RecordedCall& call : *calls_) lines.push_back(std::to_string(call.source) + " " + call.text);
  return lines;
}

}  // namespace vt::audio
