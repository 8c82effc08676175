#include "platform/audio/mixer_library.hpp"
#include "platform/audio/mixer_state.hpp"

#include "platform/audio/wav_file.hpp"
#include "platform/base/log.hpp"

namespace vt::audio {

Mix_Chunk* MixerState::chunkFor(const Clip& clip) {
  auto found = chunks.find(&clip);
  if (found != chunks.end()) {
    const CachedChunk& cached = found->second;
    if (cached.samples == clip.samples.data() && cached.sampleCount == clip.samples.size()) return cached.chunk;
    mixer().FreeChunk(cached.chunk);  // another clip now lives at this address
    chunks.erase(found);
  }
  if (!clip.isPlayable()) {
    if (failedClips.insert(clip.name).second) log::warn("Sound \"{}\" holds no playable samples", clip.name);
    return nullptr;
  }
  Mix_Chunk* chunk = nullptr;
  if (clip.isEncoded()) {
    chunk = mixer().LoadWAV_RW(SDL_RWFromFile(clip.encodedFile.c_str(), "rb"), 1);
  } else {
    // Going through WAV bytes lets SDL convert rate and layout to whatever the device opened with.
    const std::vector<std::uint8_t> bytes = encodeWav(clip);
    chunk = mixer().LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  }
  if (chunk == nullptr) {
    if (failedClips.insert(clip.name).second) log::warn("Cannot prepare sound \"{}\": {}", clip.name, Mix_GetError());
    return nullptr;
  }
  chunks[&clip] = {chunk, clip.samples.data(), clip.samples.size()};
  return chunk;
}

Mix_Music* MixerState::streamFor(const Clip& clip) {
  if (auto found = streams.find(&clip); found != streams.end()) return found->second;
  Mix_Music* music = mixer().LoadMUS(clip.encodedFile.c_str());
  if (music == nullptr) {
    if (failedClips.insert(clip.name).second) log::warn("Cannot stream sound \"{}\": {}", clip.name, Mix_GetError());
    return nullptr;
  }
  streams[&clip] = music;
  return music;
}

int MixerState::nextOneShotChannel() const {
  int oldest = -1;
  for (int channel = trackChannels; channel < totalChannels; ++channel) {
    if (mixer().Playing(channel) == 0) return channel;
    // Counted rather than timed: SDL's own "oldest" has millisecond ties within one frame.
    if (oldest < 0 || startOrder[static_cast<std::size_t>(channel)] < startOrder[static_cast<std::size_t>(oldest)]) {
      oldest = channel;
    }
  }
  return oldest;
}

void MixerState::freeChunks() {
  for (auto& [clip, cached] : chunks) mixer().FreeChunk(cached.chunk);
  chunks.clear();
  mixer().HaltMusic();
  for (auto& [clip, music] : streams) mixer().FreeMusic(music);
  streams.clear();
  streamOwner = 0;
}

}  // namespace vt::audio
