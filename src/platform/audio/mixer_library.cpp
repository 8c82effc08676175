#include "platform/audio/mixer_library.hpp"

#include <SDL.h>

#include <mutex>
#include <optional>
#include <type_traits>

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
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> load(std::string& error) {
  // Never closed: the sound may play until the process ends.
  void* library = SDL_LoadObject(kLibraryFile);
  if (!library) {
    error = SDL_GetError();
    return std::nullopt;
  }
  MixerLibrary calls{};
  bool complete = true;
  auto find = [&](auto& call, const char* name) {
    call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(SDL_LoadFunction(library, name));
    if (!call && complete) {
      error = std::string(kLibraryFile) + " has no " + name;
      complete = false;
    }
  };
  find(calls.Init, "Mix_Init");
  find(calls.Quit, "Mix_Quit");
  find(calls.OpenAudio, "Mix_OpenAudio");
  find(calls.CloseAudio, "Mix_CloseAudio");
  find(calls.QuerySpec, "Mix_QuerySpec");
  find(calls.AllocateChannels, "Mix_AllocateChannels");
  find(calls.ReserveChannels, "Mix_ReserveChannels");
  find(calls.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(calls.FreeChunk, "Mix_FreeChunk");
  find(calls.LoadMUS, "Mix_LoadMUS");
  find(calls.FreeMusic, "Mix_FreeMusic");
  find(calls.PlayChannelTimed, "Mix_PlayChannelTimed");
  find(calls.PlayMusic, "Mix_PlayMusic");
  find(calls.HaltChannel, "Mix_HaltChannel");
  find(calls.HaltMusic, "Mix_HaltMusic");
  find(calls.Volume, "Mix_Volume");
  find(calls.VolumeMusic, "Mix_VolumeMusic");
  find(calls.Playing, "Mix_Playing");
  find(calls.PlayingMusic, "Mix_PlayingMusic");
  if (!complete) return std::nullopt;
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
