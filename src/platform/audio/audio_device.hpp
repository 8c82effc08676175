#pragma once
// What the game plays sound through: an output device and the sources it makes.
//
// A source plays one-shot clips that overlap each other, and one clip of its own that play()
// starts and stop() ends, optionally looping. Muting silences the source without pausing it: a
// muted track keeps running, so unmuting resumes it where it has got to. No call ever throws;
// a backend that fails logs why and goes on silently.
#include "platform/audio/clip.hpp"

#include <future>
#include <memory>
#include <string_view>

namespace vt::audio {

class AudioSource {
 public:
  virtual ~AudioSource() = default;

  /// Plays `clip` once from its start, over whatever this source already plays. The clip must
  /// stay alive while it sounds.
  virtual void playOneShot(const Clip& clip) = 0;
  /// The clip play() starts, or null for none; it takes effect at the next play(). The clip must
  /// stay alive while it is set.
  virtual void setClip(const Clip* clip) = 0;
  /// The clip set by setClip().
  virtual const Clip* clip() const = 0;
  /// Whether play() repeats the clip without end.
  virtual void setLoop(bool loop) = 0;
  /// The loop setting.
  virtual bool loop() const = 0;
  /// Starts the set clip from its beginning, restarting it if it is already playing.
  virtual void play() = 0;
  /// Stops the clip started by play(); one-shots ring out.
  virtual void stop() = 0;
  /// Silences or restores everything this source plays, without pausing anything.
  virtual void setMute(bool muted) = 0;
  /// The mute setting.
  virtual bool mute() const = 0;
  /// True while the clip started by play() is running; a muted one counts as running.
  virtual bool isPlaying() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// A new source. A source may outlive its device; it then does nothing.
  virtual std::unique_ptr<AudioSource> createSource() = 0;
  /// Which backend this is: "sdl_mixer", "silent" or "recording".
  virtual std::string_view backendName() const = 0;
  /// Readies `clip` now so that its first play costs nothing (worth it for the long tracks);
  /// backends with nothing to ready ignore it.
  virtual void prepare(const Clip& clip) { static_cast<void>(clip); }
  /// Stops everything playing, for good: what is left to close is the output alone.
  virtual void silenceAll() {}
};

/// Silences `device` and leaves its output open until the process ends. Closing it waits out
/// the buffer the mixer thread is playing (46 ms with SDL's dummy driver), and the system
/// closes it with the process anyway. Only for a process about to end.
void leaveOpenUntilExit(std::unique_ptr<AudioDevice> device);

/// What a headless run plays through.
enum class HeadlessAudio {
  /// Nothing is heard and nothing is recorded.
  Silent,
  /// Every call is recorded (see RecordingAudioDevice).
  Recording,
};

/// The game's output: SDL_mixer on the default device when it opens, else a silent device that
/// logs once why it is silent. A headless run never opens a device and gets `headlessAudio`.
std::unique_ptr<AudioDevice> openAudioDevice(bool headless, HeadlessAudio headlessAudio = HeadlessAudio::Silent);

/// Starts SDL's audio on a worker: finding a driver is most of what opening the output costs
/// (about 100 ms with no sound server), and nothing else waits for it. openAudioDevice after
/// the future is ready only opens the device.
std::future<void> warmAudioOutput();

}  // namespace vt::audio
