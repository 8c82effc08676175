// The match's sound cues and the music track; skipped while the scene has no player.
#include "core/audio/music.hpp"
#include "core/audio/sound.hpp"
#include "core/match/game_manager.hpp"

namespace vt {

void GameManager::PlaySound(Cue cue) {
  Sound* sound = Sound::instance;
  if (!sound) return;
  switch (cue) {
    case Cue::Hit: sound->PlayHitSound(); break;
    case Cue::SuperHit: sound->PlaySuperHitSound(); break;
    case Cue::SuperHitPerson: sound->PlaySuperHitPersonSound(); break;
    case Cue::Pass: sound->PlayPassSound(); break;
    case Cue::Fail: sound->PlayFailSound(); break;
  }
}

void GameManager::SetSuperTrack(bool on) {
  Music* music = Music::instance;
  if (!music) return;
  music->IsSuperMode = on;
  music->ReSetBGM();
}

}  // namespace vt
