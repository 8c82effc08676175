// The SDL_mixer backend on SDL's dummy driver, which consumes sound at the real rate unheard.
#include "audio_test_support.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/sdl_mixer_device.hpp"
#include "platform/base/log.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace vt::audio {
namespace {

using testing::constantClip;

// Waits (without a time limit of its own, the test runner has one) until `done` holds.
void waitFor(const std::function<bool()>& done) {
  while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// A stereo clip whose samples say where they are: left = frame % 32768, right = frame / 32768.
Clip positionClip(double seconds) {
  Clip clip{.name = "NormalBGM", .sampleRate = 44100, .channels = 2, .samples = {}};
  const auto frames = static_cast<int>(seconds * 44100);
  for (int frame = 0; frame < frames; ++frame) {
    clip.samples.push_back(static_cast<std::int16_t>(frame % 32768));
    clip.samples.push_back(static_cast<std::int16_t>(frame / 32768));
  }
  return clip;
}

// Reads the frame a channel has reached from the position clip's samples as they are mixed.
// Mixer effects see a channel's samples before its volume is applied, so this works muted too.
class PositionProbe {
 public:
  void attach(int channel) {
    frame_ = -1;
    ASSERT_NE(Mix_RegisterEffect(channel, &PositionProbe::onMix, nullptr, this), 0) << Mix_GetError();
  }
  int frame() const { return frame_; }

 private:
  static void onMix(int, void* stream, int length, void* self) {
    const auto* samples = static_cast<const std::int16_t*>(stream);
    const int last = length / 4 - 1;  // the last stereo frame of this buffer
    if (last < 0) return;
    static_cast<PositionProbe*>(self)->frame_ = samples[2 * last] + 32768 * samples[2 * last + 1];
  }
  std::atomic<int> frame_ = -1;
};

class SdlMixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    device_ = SdlMixerDevice::open(def_, &error);
    ASSERT_NE(device_, nullptr) << error;
  }

  // Every one-shot channel that is playing at `volume`.
  static int playingOneShotsAt(int volume, const SdlMixerDef& def) {
    int count = 0;
    for (int channel = def.trackChannels; channel < def.trackChannels + def.oneShotChannels; ++channel) {
      count += Mix_Playing(channel) != 0 && Mix_Volume(channel, -1) == volume;
    }
    return count;
  }

  testing::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  SdlMixerDef def_{.oneShotChannels = 3, .trackChannels = 2};
  std::unique_ptr<SdlMixerDevice> device_;
};

TEST_F(SdlMixerDeviceTest, OneShotsOverlapAndTheOldestGivesWayWhenAllChannelsAreBusy) {
  const Clip hit = constantClip("Hit", 2.0);
  const Clip pass = constantClip("pass", 2.0);
  const std::unique_ptr<SdlMixerSource> effects = device_->createMixerSource();
  const std::unique_ptr<SdlMixerSource> other = device_->createMixerSource();
  other->playOneShot(hit);
  effects->playOneShot(hit);
  effects->playOneShot(pass);
  EXPECT_EQ(effects->activeOneShots(), 2);
  EXPECT_EQ(other->activeOneShots(), 1);
  EXPECT_FALSE(effects->isPlaying());  // one-shots are not the source's own clip

  effects->playOneShot(hit);  // the pool of three is full: the first one-shot, other's, gives way
  EXPECT_EQ(effects->activeOneShots(), 3);
  EXPECT_EQ(other->activeOneShots(), 0);
}

TEST_F(SdlMixerDeviceTest, MutedMusicKeepsRunningAndUnmutingResumesWhereItGot) {
  const Clip track = positionClip(5.0);
  const std::unique_ptr<SdlMixerSource> music = device_->createMixerSource();
  ASSERT_GE(music->trackChannel(), 0);
  music->setClip(&track);
  music->setLoop(true);
  music->play();
  PositionProbe probe;
  probe.attach(music->trackChannel());
  waitFor([&] { return probe.frame() > 4410; });

  music->setMute(true);
  EXPECT_TRUE(music->mute());
  EXPECT_EQ(Mix_Volume(music->trackChannel(), -1), 0);
  const int mutedAt = probe.frame();
  waitFor([&] { return probe.frame() > mutedAt + 4410; });  // still advancing while silent
  EXPECT_TRUE(music->isPlaying());

  const int unmutedAt = probe.frame();
  music->setMute(false);
  EXPECT_EQ(Mix_Volume(music->trackChannel(), -1), MIX_MAX_VOLUME);
  waitFor([&] { return probe.frame() != unmutedAt; });
  // A restart would have sent the position back towards zero.
  EXPECT_GT(probe.frame(), unmutedAt);

  music->play();  // play() itself does restart
  probe.attach(music->trackChannel());
  waitFor([&] { return probe.frame() >= 0; });
  EXPECT_LT(probe.frame(), unmutedAt);
}

TEST_F(SdlMixerDeviceTest, AClipBecomesOneChunkInTheDeviceFormat) {
  const Clip track = constantClip("NormalBGM", 1.0);
  AudioDevice& device = *device_;
  device.prepare(track);
  const std::unique_ptr<SdlMixerSource> music = device_->createMixerSource();
  music->setClip(&track);
  music->play();
  Mix_Chunk* prepared = Mix_GetChunk(music->trackChannel());
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->alen, track.samples.size() * 2 * 2);  // mono made stereo for the device
  music->play();
  EXPECT_EQ(Mix_GetChunk(music->trackChannel()), prepared);
}

TEST_F(SdlMixerDeviceTest, MuteReachesOneShotsThatAreStillRinging) {
  const Clip hit = constantClip("Hit", 2.0);
  const std::unique_ptr<SdlMixerSource> effects = device_->createMixerSource();
  effects->setMute(true);
  effects->playOneShot(hit);
  EXPECT_EQ(playingOneShotsAt(0, def_), 1);
  effects->setMute(false);
  EXPECT_EQ(playingOneShotsAt(MIX_MAX_VOLUME, def_), 1);
  effects->playOneShot(hit);
  EXPECT_EQ(playingOneShotsAt(MIX_MAX_VOLUME, def_), 2);
}

TEST_F(SdlMixerDeviceTest, ATrackStopsWhenToldOrWhenItEndsUnlooped) {
  const Clip shortClip = constantClip("SuperBGM", 0.05);
  const Clip longClip = constantClip("NormalBGM", 3.0);
  const std::unique_ptr<SdlMixerSource> music = device_->createMixerSource();
  music->setClip(&longClip);
  music->setLoop(true);
  music->play();
  EXPECT_TRUE(music->isPlaying());
  music->stop();
  EXPECT_FALSE(music->isPlaying());

  music->setClip(&shortClip);
  music->setLoop(false);
  music->play();
  EXPECT_TRUE(music->isPlaying());
  waitFor([&] { return !music->isPlaying(); });
}

TEST_F(SdlMixerDeviceTest, SourcesBeyondTheReservedChannelsPlayOnlyOneShots) {
  const Clip track = constantClip("NormalBGM", 1.0);
  std::vector<std::unique_ptr<SdlMixerSource>> sources;
  for (int i = 0; i < 3; ++i) sources.push_back(device_->createMixerSource());
  EXPECT_EQ(sources[2]->trackChannel(), -1);
  log::Capture log;
  sources[2]->setClip(&track);
  sources[2]->play();
  sources[2]->play();
  EXPECT_FALSE(sources[2]->isPlaying());
  EXPECT_EQ(log.count("No mixer channel left"), 1u);
  sources[2]->playOneShot(track);
  EXPECT_EQ(sources[2]->activeOneShots(), 1);

  sources[0].reset();  // its channel goes back to the pool
  EXPECT_EQ(device_->createMixerSource()->trackChannel(), 0);
}

TEST_F(SdlMixerDeviceTest, OnlyOneOutputIsOpenAtATimeAndTheFactoryFallsBackToSilence) {
  std::string error;
  EXPECT_EQ(SdlMixerDevice::open({}, &error), nullptr);
  EXPECT_NE(error.find("already open"), std::string::npos) << error;
  log::Capture log;
  EXPECT_EQ(openAudioDevice(false)->backendName(), "silent");
  EXPECT_TRUE(log.contains("No audio device: playing silently (another audio device is already open)"));

  device_.reset();
  EXPECT_EQ(openAudioDevice(false)->backendName(), "sdl_mixer");
}

// What a run does before it leaves the output for the process's end: nothing may still play
// from clips that are about to be freed, and the output itself stays open.
TEST_F(SdlMixerDeviceTest, SilencingStopsTracksAndOneShotsOfEverySourceAndKeepsTheOutputOpen) {
  const Clip track = constantClip("NormalBGM", 5.0);
  const Clip hit = constantClip("Hit", 5.0);
  const std::unique_ptr<SdlMixerSource> music = device_->createMixerSource();
  const std::unique_ptr<SdlMixerSource> effects = device_->createMixerSource();
  music->setClip(&track);
  music->setLoop(true);
  music->play();
  music->playOneShot(hit);
  effects->playOneShot(hit);
  ASSERT_EQ(Mix_Playing(-1), 3);

  device_->silenceAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->activeOneShots() + effects->activeOneShots(), 0);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  EXPECT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_EQ(frequency, def_.sampleRate);
}

TEST_F(SdlMixerDeviceTest, ASourceOutlivingItsDeviceGoesQuiet) {
  const Clip track = constantClip("NormalBGM", 1.0);
  const std::unique_ptr<SdlMixerSource> music = device_->createMixerSource();
  music->setClip(&track);
  music->setLoop(true);
  music->play();
  device_.reset();
  EXPECT_FALSE(music->isPlaying());
  music->play();
  music->playOneShot(track);
  music->setMute(true);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->activeOneShots(), 0);
}

}  // namespace
}  // namespace vt::audio
