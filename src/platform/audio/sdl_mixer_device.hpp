#pragma once
// The real output, on SDL_mixer.
//
// The mixer's channels are split in two: the first `trackChannels` are reserved, one for each
// source's own clip (play() runs it there as a looped chunk, so muting is volume 0 while the
// chunk keeps running); the rest form a pool that every source's one-shots share, the oldest
// one-shot giving way when all are busy. Clips become mixer chunks the first time they are
// played and are kept until the device closes. A source's own clip that is still encoded (the
// music) is streamed from its file through SDL_mixer's one music stream instead, which the last
// source to play such a clip holds.
#include "platform/audio/audio_device.hpp"

#include <memory>
#include <string>

namespace vt::audio {

struct MixerState;

/// How the output is opened.
struct SdlMixerDef {
  /// Output frames per second.
  int sampleRate = 44100;
  /// Frames the device asks for at a time: smaller is quicker to respond, larger is safer.
  int bufferFrames = 1024;
  /// Channels shared by the one-shots of all sources.
  int oneShotChannels = 16;
  /// Sources that can have a clip of their own; later ones can still play one-shots.
  int trackChannels = 4;
};

class SdlMixerSource final : public AudioSource {
 public:
  ~SdlMixerSource() override;
  SdlMixerSource(const SdlMixerSource&) = delete;
  SdlMixerSource& operator=(const SdlMixerSource&) = delete;

  void playOneShot(const Clip& clip) override;
  void setClip(const Clip* clip) override { clip_ = clip; }
  const Clip* clip() const override { return clip_; }
  void setLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void play() override;
  void stop() override;
  void setMute(bool muted) override;
  bool mute() const override { return muted_; }
  bool isPlaying() const override;

  /// The mixer channel play() uses, or -1 when every reserved channel was taken.
  int trackChannel() const { return trackChannel_; }
  /// How many of this source's one-shots are sounding now.
  int activeOneShots() const;

 private:
  friend class SdlMixerDevice;
  SdlMixerSource(std::weak_ptr<MixerState> state, int id, int trackChannel);
  int volume() const;
  void playStream(MixerState& state);

  std::weak_ptr<MixerState> state_;
  int id_;
  int trackChannel_;
  const Clip* clip_ = nullptr;
  bool loop_ = false;
  bool muted_ = false;
  bool warnedNoChannel_ = false;
};

class SdlMixerDevice final : public AudioDevice {
 public:
  /// Opens the default output; null, with `error` saying why, when it cannot (no device, no
  /// driver, or another SdlMixerDevice is open: SDL_mixer has a single output).
  static std::unique_ptr<SdlMixerDevice> open(const SdlMixerDef& def, std::string* error);
  /// Stops all sound and closes the output; its sources go quiet.
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  std::unique_ptr<AudioSource> createSource() override { return createMixerSource(); }
  std::string_view backendName() const override { return "sdl_mixer"; }
  /// A new source with its SDL_mixer details reachable.
  std::unique_ptr<SdlMixerSource> createMixerSource();
  /// Makes the mixer chunk for `clip` now rather than at its first play.
  void prepare(const Clip& clip) override;
  void silenceAll() override;

 private:
  explicit SdlMixerDevice(std::shared_ptr<MixerState> state) : state_(std::move(state)) {}
  std::shared_ptr<MixerState> state_;
};

}  // namespace vt::audio
