#pragma once
// What an open SDL_mixer output keeps: the chunks made from clips and who owns which channel.
// Internal to the SDL_mixer backend.
#include "platform/audio/clip.hpp"

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vt::audio {

struct MixerState {
  /// A chunk and the sample buffer it was made from, to notice a clip replaced at the same address.
  struct CachedChunk {
    Mix_Chunk* chunk = nullptr;
    const std::int16_t* samples = nullptr;
    std::size_t sampleCount = 0;
  };

  /// Channels 0 .. trackChannels-1 are reserved for sources' own clips.
  int trackChannels = 0;
  /// All channels, reserved ones included.
  int totalChannels = 0;
  /// Reserved channels not yet given to a source.
  std::set<int> freeTrackChannels;
  /// For each channel, the id of the source whose one-shot it plays (0 = none).
  std::vector<int> owners;
  /// For each channel, when its one-shot started, counted in one-shots started so far.
  std::vector<std::uint64_t> startOrder;
  /// One-shots started so far.
  std::uint64_t oneShotsStarted = 0;
  /// The last id given to a source.
  int lastSourceId = 0;
  /// Chunks by clip.
  std::map<const Clip*, CachedChunk> chunks;
  /// Clips whose chunk could not be made, so the failure is logged once.
  std::set<std::string> failedClips;
  /// Streams opened for encoded clips, by clip; SDL_mixer plays one of them at a time.
  std::map<const Clip*, Mix_Music*> streams;
  /// The id of the source whose clip the music stream plays (0 = none).
  int streamOwner = 0;

  /// The chunk for `clip`, made now if needed; null (logged once) if it cannot be made.
  Mix_Chunk* chunkFor(const Clip& clip);
  /// The stream for the encoded `clip`, opened now if needed; null (logged once) if it cannot be.
  Mix_Music* streamFor(const Clip& clip);
  /// The one-shot channel to use next: a free one, else the one whose sound started first.
  int nextOneShotChannel() const;
  /// Frees every chunk and stream (halting what plays them).
  void freeChunks();
};

}  // namespace vt::audio
