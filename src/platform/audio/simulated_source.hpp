#pragma once
// A source with no output behind it. It keeps the state a real one would (clip, loop, mute,
// whether the clip is still running by the clock) and can report each call as a line of text.
#include "platform/audio/audio_device.hpp"

#include <functional>
#include <string_view>

namespace vt::audio {

/// Seconds on a steady clock, the default time base of simulated sources.
double steadySeconds();

class SimulatedSource final : public AudioSource {
 public:
  /// Receives one line per call: "oneshot Hit", "clip NormalBGM", "loop on", "play NormalBGM",
  /// "stop", "mute on", ...
  using Recorder = std::function<void(std::string_view line)>;

  /// `clock` tells when a clip that does not loop has run out; `recorder` may be empty.
  explicit SimulatedSource(std::function<double()> clock = steadySeconds, Recorder recorder = {});

  void playOneShot(const Clip& clip) override;
  void setClip(const Clip* clip) override;
  const Clip* clip() const override { return clip_; }
  void setLoop(bool loop) override;
  bool loop() const override { return loop_; }
  void play() override;
  void stop() override;
  void setMute(bool muted) override;
  bool mute() const override { return muted_; }
  bool isPlaying() const override;

 private:
  void record(std::string_view line) const;

  std::function<double()> clock_;
  Recorder recorder_;
  const Clip* clip_ = nullptr;
  // What play() started: kept apart from clip_, which may change while it runs.
  double playingSeconds_ = 0.0;
  double startedAt_ = 0.0;
  bool playing_ = false;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace vt::audio
