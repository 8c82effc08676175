#include "platform/audio/mixer_library.hpp"

#include "platform/base/late_library.hpp"

#include <mutex>
#include <optional>

namespace vt::audio {
namespace {

#ifdef __EMSCRIPTEN__
std::optional<MixerLibrary> load(std::string&) {
  return MixerLibrary{&Mix_Init,         &Mix_Quit,        &Mix_OpenAudio,   &Mix_CloseAudio,   &Mix_QuerySpec,
                      &Mix_AllocateChannels, &Mix_ReserveChannels, &Mix_LoadWAV_RW, &Mix_FreeChunk,  &Mix_LoadMUS,
                      &Mix_FreeMusic,    &Mix_PlayChannelTimed, &Mix_PlayMusic, &Mix_HaltChannel, &Mix_HaltMusic,
                      &Mix_Volume,       &Mix_VolumeMusic, &Mix_Playing,     &Mix_PlayingMusic};
}
#else
std::optional<MixerLibrary> load(std::string& error) {
  LateLibrary library("libSDL2_mixer-2.0.so.0");
  MixerLibrary calls{};
  library.find(calls.Init, "Mix_Init");
  library.find(calls.Quit, "Mix_Quit");
  library.find(calls.OpenAudio, "Mix_OpenAudio");
  library.find(calls.CloseAudio, "Mix_CloseAudio");
  library.find(calls.QuerySpec, "Mix_QuerySpec");
  library.find(calls.AllocateChannels, "Mix_AllocateChannels");
  library.find(calls.ReserveChannels, "Mix_ReserveChannels");
  library.find(calls.LoadWAV_RW, "Mix_LoadWAV_RW");
  library.find(calls.FreeChunk, "Mix_FreeChunk");
  library.find(calls.LoadMUS, "Mix_LoadMUS");
  library.find(calls.FreeMusic, "Mix_FreeMusic");
  library.find(calls.PlayChannelTimed, "Mix_PlayChannelTimed");
  library.find(calls.PlayMusic, "Mix_PlayMusic");
  library.find(calls.HaltChannel, "Mix_HaltChannel");
  library.find(calls.HaltMusic, "Mix_HaltMusic");
  library.find(calls.Volume, "Mix_Volume");
  library.find(calls.VolumeMusic, "Mix_VolumeMusic");
  library.find(calls.Playing, "Mix_Playing");
  library.find(calls.PlayingMusic, "Mix_PlayingMusic");
  error = library.problem();
  if (!error.empty()) return std::nullopt;
  return calls;
}
#endif

std::once_flag gOpened;
std::optional<MixerLibrary> gLibrary;
std::string gError;

}  // namespace

const MixerLibrary* openMixerLibrary(std::string* error) {
  std::call_once(gOpened, [] { gLibrary = load(gError); });
  if (!gLibrary && error) *error = gError;
  return gLibrary ? &*gLibrary : nullptr;
}

const MixerLibrary& mixer() { return *gLibrary; }

}  // namespace vt::audio
