#pragma once
// SDL_mixer's calls, through a table. On the desktop the library is opened when the sound first
// starts rather than with the program: it brings a dozen codec and synthesiser libraries with it,
// whose loading would otherwise come before the first frame. A browser build links it.
// Internal to the SDL_mixer backend.
#include <SDL_mixer.h>

#include <string>

namespace vt::audio {

struct MixerLibrary {
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_ReserveChannels) ReserveChannels;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_PlayingMusic) PlayingMusic;

  /// Plays `chunk` on `channel`, `loops` times more (-1: for ever), as Mix_PlayChannel does.
  int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const { return PlayChannelTimed(channel, chunk, loops, -1); }
};

/// The library, opened on the first call (from any thread); null, with the reason in `error`,
/// when it cannot be opened or lacks a call.
const MixerLibrary* openMixerLibrary(std::string* error = nullptr);
/// The library once openMixerLibrary has opened it (every SDL_mixer object comes after that).
const MixerLibrary& mixer();

}  // namespace vt::audio
