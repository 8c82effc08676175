/*
 * Plays short sound cues through one shared source. The constructor looks up all the clips by
 * name, awake() claims the static instance and applies the saved mute toggle, and the Play methods
 * all go through playOnce(). A missing source or clip makes a cue silent, so callers need no
 * checks of their own.
 */
#include "core/audio/sound.hpp"

#include "core/keep_across_scenes.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <string_view>

namespace vt {
namespace {

// Without a library every clip is null and nothing is logged; a warning appears only when a
// library lacks the name.
const audio::Clip* FindClip(const audio::ClipLibrary* clips, std::string_view name) {
  if (!clips) return nullptr;
  const audio::Clip* clip = clips->find(name);
  if (!clip) log::warn("sound: no clip named {}; its cue stays silent", name);
  return clip;
}

}  // namespace

Sound* Sound::instance = nullptr;

Sound::Sound(SoundDef def)
    : audioSource(std::move(def.audioSource)),
      pass(FindClip(def.clips, "pass")),
      fail(FindClip(def.clips, "fail")),
      Button(FindClip(def.clips, "Button")),
      Getcoin(FindClip(def.clips, "Getcoin")),
      Getcard(FindClip(def.clips, "Getcard")),
      Hit(FindClip(def.clips, "Hit")),
      Skinunlock(FindClip(def.clips, "Skinunlock")),
      Skinupgrade(FindClip(def.clips, "Skinupgrade")),
      SuperHit(FindClip(def.clips, "SuperHit")),
      SuperHitPerson(FindClip(def.clips, "SuperHitPerson")) {}

Sound::~Sound() {
  // Only the claimed instance clears the pointer; a duplicate going away leaves it alone.
  if (instance == this) instance = nullptr;
}

void Sound::awake() {
  // A second player gives way before it touches the shared pointer or reads the toggle.
  if (instance && instance != this) {
    scene().destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  // The saved value means "sound on", so 0 is muted.
  IsMuted = SavedState::store().getInt(keys::Sound.name, keys::Sound.defaultInt) == 0;
  if (audioSource && IsMuted) audioSource->setMute(true);
}

void Sound::playOnce(const audio::Clip* clip) {
  if (audioSource && clip) audioSource->playOneShot(*clip);
}

void Sound::PlayHitSound() { playOnce(Hit); }
void Sound::PlaySuperHitSound() { playOnce(SuperHit); }
void Sound::PlaySuperHitPersonSound() { playOnce(SuperHitPerson); }
void Sound::PlayPassSound() { playOnce(pass); }
void Sound::PlayFailSound() { playOnce(fail); }
void Sound::PlayButtonSound() { playOnce(Button); }
void Sound::PlayGetcoinSound() { playOnce(Getcoin); }
void Sound::PlayGetCardSound() { playOnce(Getcard); }
void Sound::PlaySkinUnlockSound() { playOnce(Skinunlock); }
void Sound::PlaySkinUpgradeSound() { playOnce(Skinupgrade); }

// Changes the flag and the source but does not write the saved toggle, which awake() reads again
// for a new player.
void Sound::Mute() {
  IsMuted = true;
  if (audioSource) audioSource->setMute(true);
}

void Sound::UnMute() {
  IsMuted = false;
  if (audioSource) audioSource->setMute(false);
}

}  // namespace vt
