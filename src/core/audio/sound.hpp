#pragma once
// The effects player: every short sound of the game, played once each on one source. Cues may
// overlap; a muted source swallows them.
#include "platform/audio/audio_device.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/scene/component.hpp"

#include <memory>

namespace vt {

struct SoundDef {
  /// The effects source; the player owns it.
  std::unique_ptr<audio::AudioSource> audioSource;
  /// Where the ten clips are found by name; each must outlive the player.
  const audio::ClipLibrary* clips = nullptr;
};

class Sound : public Component {
 public:
  /// The one effects player; a later one destroys itself when it is created.
  static Sound* instance;

  /// The effects source.
  std::unique_ptr<audio::AudioSource> audioSource;
  /// The source was muted by the saved "Sound" toggle or by Mute().
  bool IsMuted = false;

  /// Level passed.
  const audio::Clip* pass = nullptr;
  /// Level lost.
  const audio::Clip* fail = nullptr;
  /// Any button.
  const audio::Clip* Button = nullptr;
  /// Coins collected from a daily or mission reward.
  const audio::Clip* Getcoin = nullptr;
  /// A card revealed or a gift collected.
  const audio::Clip* Getcard = nullptr;
  /// A ball counted while super balls are off.
  const audio::Clip* Hit = nullptr;
  /// A skin unlocked.
  const audio::Clip* Skinunlock = nullptr;
  /// A skin gained a level.
  const audio::Clip* Skinupgrade = nullptr;
  /// A ball counted while super balls are on.
  const audio::Clip* SuperHit = nullptr;
  /// A super ball knocked a defender out.
  const audio::Clip* SuperHitPerson = nullptr;

  explicit Sound(SoundDef def = {});
  ~Sound() override;
  /// Becomes the instance (or destroys itself when there is one) and applies the saved toggle.
  void awake() override;

  void PlayHitSound();
  void PlaySuperHitSound();
  void PlaySuperHitPersonSound();
  void PlayPassSound();
  void PlayFailSound();
  void PlayButtonSound();
  void PlayGetcoinSound();
  void PlayGetCardSound();
  void PlaySkinUnlockSound();
  void PlaySkinUpgradeSound();

  /// Silences the effects.
  void Mute();
  /// Lets the effects be heard again.
  void UnMute();

 private:
  void playOnce(const audio::Clip* clip);
};

}  // namespace vt
