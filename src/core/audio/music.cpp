#include "core/audio/music.hpp"

#include "core/keep_across_scenes.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <string_view>

namespace vt {
namespace {

const audio::Clip* FindTrack(const audio::ClipLibrary* clips, std::string_view name) {
  if (!clips) return nullptr;
  const audio::Clip* clip = clips->find(name);
  if (!clip && !clips->awaits(name)) log::warn("music: no track named {}", name);
  return clip;
}

}  // namespace

Music* Music::instance = nullptr;

Music::Music(MusicDef def)
    : audioSource(std::move(def.audioSource)),
      NormalBGM(FindTrack(def.clips, "NormalBGM")),
      SuperBGM(FindTrack(def.clips, "SuperBGM")),
      clips_(def.clips) {}

Music::~Music() {
  // A duplicate that destroys itself must not clear the pointer to the player in use.
  if (instance == this) instance = nullptr;
}

void Music::awake() {
  if (instance && instance != this) {
    scene().destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  const Store& store = SavedState::store();
  // The saved toggle means "music on", so 0 is muted. Muting comes before ReSetBGM() starts the
  // track, so nothing is heard first.
  IsMuted = store.getInt(keys::Music.name, keys::Music.defaultInt) == 0;
  if (audioSource) {
    audioSource->setLoop(true);
    if (IsMuted) audioSource->setMute(true);
  }
  IsSuperMode = store.getInt(keys::SuperMode.name, keys::SuperMode.defaultInt) == 1;
  ReSetBGM();
}

void Music::ReSetBGM() {
  if (!audioSource) return;
  audioSource->stop();
  audioSource->setClip(IsSuperMode ? SuperBGM : NormalBGM);
  audioSource->play();
}

void Music::TracksArrived() {
  const bool hadChosen = (IsSuperMode ? SuperBGM : NormalBGM) != nullptr;
  if (!NormalBGM) NormalBGM = FindTrack(clips_, "NormalBGM");
  if (!SuperBGM) SuperBGM = FindTrack(clips_, "SuperBGM");
  // A track already playing goes on; the chosen one, missing until now, starts.
  if (!hadChosen && (IsSuperMode ? SuperBGM : NormalBGM)) ReSetBGM();
}

void Music::Mute() {
  IsMuted = true;
  if (audioSource) audioSource->setMute(true);
}

void Music::UnMute() {
  IsMuted = false;
  if (audioSource) audioSource->setMute(false);
}

}  // namespace vt
