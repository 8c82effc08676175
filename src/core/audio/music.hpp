#pragma once
// The music player: one looping background track, normal or super, on its own source. Muting
// keeps the track running silently, so unmuting resumes it where it has got to.
#include "platform/audio/audio_device.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/scene/component.hpp"

#include <memory>

namespace vt {

struct MusicDef {
  /// The music source; the player owns it and makes it loop.
  std::unique_ptr<audio::AudioSource> audioSource;
  /// Where "NormalBGM" and "SuperBGM" are found; must outlive the player.
  const audio::ClipLibrary* clips = nullptr;
};

class Music : public Component {
 public:
  /// The one music player; a later one destroys itself when it is created.
  static Music* instance;

  /// The music source.
  std::unique_ptr<audio::AudioSource> audioSource;
  /// The track of ordinary play.
  const audio::Clip* NormalBGM = nullptr;
  /// The track while super balls are on.
  const audio::Clip* SuperBGM = nullptr;
  /// The source was muted by the saved "Music" toggle or by Mute().
  bool IsMuted = false;
  /// The super track is the chosen one.
  bool IsSuperMode = false;

  explicit Music(MusicDef def = {});
  ~Music() override;
  /// Becomes the instance (or destroys itself when there is one), applies the saved toggles and
  /// starts the chosen track.
  void awake() override;

  /// Restarts the music from the start with the track IsSuperMode chooses.
  void ReSetBGM();
  /// Silences the music; it keeps running.
  void Mute();
  /// Lets the music be heard again.
  void UnMute();
  /// Picks up tracks that were awaited when the player was made, and starts the chosen one if it
  /// was among them.
  void TracksArrived();

 private:
  const audio::ClipLibrary* clips_ = nullptr;
};

}  // namespace vt
