/*
 * Imitates a playing source without sound: calls update plain state and report a line to the
 * recorder if there is one, and isPlaying() compares the clock with what play() noted.
 */
#include "platform/audio/simulated_source.hpp"

#include <chrono>
#include <string>

namespace vt::audio {
namespace {

std::string clipLabel(const Clip* clip) { return clip != nullptr ? clip->name : "none"; }

}  // namespace

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SimulatedSource::SimulatedSource(std::function<double()> clock, Recorder recorder)
    : clock_(clock ? std::move(clock) : steadySeconds), recorder_(std::move(recorder)) {}

void SimulatedSource::playOneShot(const Clip& clip) { record("oneshot " + clip.name); }

void SimulatedSource::setClip(const Clip* clip) {
  clip_ = clip;
  record("clip " + clipLabel(clip));
}

void SimulatedSource::setLoop(bool loop) {
  loop_ = loop;
  record(loop ? "loop on" : "loop off");
}

void SimulatedSource::play() {
  record("play " + clipLabel(clip_));
  // A null or unplayable clip is still recorded, but leaves nothing playing.
  playing_ = clip_ != nullptr && clip_->isPlayable();
  playingSeconds_ = playing_ ? clip_->durationSeconds() : 0.0;
  startedAt_ = clock_();
}

void SimulatedSource::stop() {
  playing_ = false;
  record("stop");
}

void SimulatedSource::setMute(bool muted) {
  muted_ = muted;
  record(muted ? "mute on" : "mute off");
}

bool SimulatedSource::isPlaying() const {
  // A 2-second clip started at 10 stops counting as playing at 12. loop_ is read at the time of
  // asking, so changing it affects a clip already started.
  return playing_ && (loop_ || clock_() - startedAt_ < playingSeconds_);
}

void SimulatedSource::record(std::string_view line) const {
  if (recorder_) recorder_(line);
}

}  // namespace vt::audio
