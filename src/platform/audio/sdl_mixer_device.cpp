#include "platform/audio/sdl_mixer_device.hpp"

#include "platform/audio/mixer_library.hpp"
#include "platform/audio/mixer_state.hpp"
#include "platform/base/log.hpp"

#include <SDL.h>

#include <atomic>

namespace vt::audio {
namespace {

// SDL_mixer has one global output; this says whether a device holds it.
std::atomic<bool> gOutputTaken = false;

}  // namespace

SdlMixerSource::SdlMixerSource(std::weak_ptr<MixerState> state, int id, int trackChannel)
    : state_(std::move(state)), id_(id), trackChannel_(trackChannel) {}

SdlMixerSource::~SdlMixerSource() {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return;
  if (trackChannel_ >= 0) {
    mixer().HaltChannel(trackChannel_);
    state->freeTrackChannels.insert(trackChannel_);
  }
  if (state->streamOwner == id_) {
    mixer().HaltMusic();
    state->streamOwner = 0;
  }
  // One-shots ring out, but no longer answer to this source's mute.
  for (int& owner : state->owners) {
    if (owner == id_) owner = 0;
  }
}

int SdlMixerSource::volume() const { return muted_ ? 0 : MIX_MAX_VOLUME; }

void SdlMixerSource::playOneShot(const Clip& clip) {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return;
  Mix_Chunk* chunk = state->chunkFor(clip);
  if (chunk == nullptr) return;
  const int channel = state->nextOneShotChannel();
  if (channel < 0) return;
  // The volume is set before the chunk starts, so a muted one-shot never leaks a few samples.
  mixer().Volume(channel, volume());
  if (mixer().PlayChannel(channel, chunk, 0) < 0) {
    log::debug("One-shot \"{}\" did not start: {}", clip.name, Mix_GetError());
    return;
  }
  state->owners[static_cast<std::size_t>(channel)] = id_;
  state->startOrder[static_cast<std::size_t>(channel)] = ++state->oneShotsStarted;
}

void SdlMixerSource::play() {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state || clip_ == nullptr) return;
  if (state->streamOwner == id_) {
    mixer().HaltMusic();
    state->streamOwner = 0;
  }
  if (clip_->isEncoded()) {
    playStream(*state);
    return;
  }
  if (trackChannel_ < 0) {
    if (!warnedNoChannel_) log::warn("No mixer channel left for \"{}\": only one-shots can play", clip_->name);
    warnedNoChannel_ = true;
    return;
  }
  Mix_Chunk* chunk = state->chunkFor(*clip_);
  if (chunk == nullptr) return;
  mixer().Volume(trackChannel_, volume());
  if (mixer().PlayChannel(trackChannel_, chunk, loop_ ? -1 : 0) < 0) {
    log::warn("Track \"{}\" did not start: {}", clip_->name, Mix_GetError());
  }
}

void SdlMixerSource::playStream(MixerState& state) {
  // An encoded track stays compressed and is read from its file as it plays.
  Mix_Music* music = state.streamFor(*clip_);
  if (music == nullptr) return;
  if (trackChannel_ >= 0) mixer().HaltChannel(trackChannel_);
  mixer().VolumeMusic(volume());
  if (mixer().PlayMusic(music, loop_ ? -1 : 1) < 0) {
    log::warn("Track \"{}\" did not start: {}", clip_->name, Mix_GetError());
    return;
  }
  state.streamOwner = id_;
}

void SdlMixerSource::stop() {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return;
  if (state->streamOwner == id_) {
    mixer().HaltMusic();
    state->streamOwner = 0;
  }
  if (trackChannel_ >= 0) mixer().HaltChannel(trackChannel_);
}

void SdlMixerSource::setMute(bool muted) {
  muted_ = muted;
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return;
  if (trackChannel_ >= 0) mixer().Volume(trackChannel_, volume());
  if (state->streamOwner == id_) mixer().VolumeMusic(volume());
  for (int channel = 0; channel < state->totalChannels; ++channel) {
    if (state->owners[static_cast<std::size_t>(channel)] == id_) mixer().Volume(channel, volume());
  }
}

bool SdlMixerSource::isPlaying() const {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return false;
  if (state->streamOwner == id_ && mixer().PlayingMusic() != 0) return true;
  return trackChannel_ >= 0 && mixer().Playing(trackChannel_) != 0;
}

int SdlMixerSource::activeOneShots() const {
  const std::shared_ptr<MixerState> state = state_.lock();
  if (!state) return 0;
  int count = 0;
  for (int channel = state->trackChannels; channel < state->totalChannels; ++channel) {
    if (state->owners[static_cast<std::size_t>(channel)] == id_ && mixer().Playing(channel) != 0) ++count;
  }
  return count;
}

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::open(const SdlMixerDef& def, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<SdlMixerDevice> {
    if (error != nullptr) *error = std::move(why);
    return nullptr;
  };
  if (gOutputTaken.exchange(true)) return fail("another audio device is already open");
  std::string missing;
  if (!openMixerLibrary(&missing)) {
    gOutputTaken = false;
    return fail("no SDL_mixer: " + missing);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    gOutputTaken = false;
    return fail(SDL_GetError());
  }
  if (mixer().OpenAudio(def.sampleRate, AUDIO_S16SYS, 2, def.bufferFrames) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOutputTaken = false;
    return fail(why);
  }
  auto state = std::make_shared<MixerState>();
  state->trackChannels = std::max(0, def.trackChannels);
  state->totalChannels = mixer().AllocateChannels(state->trackChannels + std::max(1, def.oneShotChannels));
  state->owners.assign(static_cast<std::size_t>(state->totalChannels), 0);
  state->startOrder.assign(static_cast<std::size_t>(state->totalChannels), 0);
  for (int channel = 0; channel < state->trackChannels; ++channel) state->freeTrackChannels.insert(channel);
  mixer().ReserveChannels(state->trackChannels);
  if ((mixer().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log::warn("Audio: no Ogg Vorbis support: {}", Mix_GetError());

  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  mixer().QuerySpec(&frequency, &format, &channels);
  const char* driver = SDL_GetCurrentAudioDriver();
  log::info("Audio: SDL_mixer on \"{}\" at {} Hz, {} channels", driver != nullptr ? driver : "?", frequency, channels);
  return std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice(std::move(state)));
}

SdlMixerDevice::~SdlMixerDevice() {
  mixer().HaltChannel(-1);
  state_->freeChunks();
  state_.reset();  // sources holding a weak reference now see the device gone
  mixer().CloseAudio();
  mixer().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOutputTaken = false;
}

std::unique_ptr<SdlMixerSource> SdlMixerDevice::createMixerSource() {
  int trackChannel = -1;
  if (!state_->freeTrackChannels.empty()) {
    trackChannel = *state_->freeTrackChannels.begin();
    state_->freeTrackChannels.erase(state_->freeTrackChannels.begin());
  }
  // Ids count upwards and are not reused, so an old owner entry cannot match a newer source.
  return std::unique_ptr<SdlMixerSource>(new SdlMixerSource(state_, ++state_->lastSourceId, trackChannel));
}

void SdlMixerDevice::prepare(const Clip& clip) { state_->chunkFor(clip); }

void SdlMixerDevice::silenceAll() {
  mixer().HaltChannel(-1);
  mixer().HaltMusic();
}

}  // namespace vt::audio
