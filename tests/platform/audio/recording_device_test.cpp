// The recording backend: what the game's sound calls look like to a test.
#include "audio_test_support.hpp"
#include "platform/audio/recording_device.hpp"

#include <gtest/gtest.h>

namespace vt::audio {
namespace {

using testing::constantClip;

// Checks what the recording device writes down for each call and how long its sources claim to be
// playing. The device reads its time from now_ through a function, so a test moves the clock by
// assignment and never waits. now_ is declared first and therefore has its value before the device
// is built.
class RecordingDeviceTest : public ::testing::Test {
 protected:
  double now_ = 0.0;
  RecordingAudioDevice device_{[this] { return now_; }};
  const Clip music_ = constantClip("NormalBGM", 1.0);
  const Clip hit_ = constantClip("Hit", 0.2);
  const Clip pass_ = constantClip("pass", 0.2);
};

TEST_F(RecordingDeviceTest, SourcesShareOneListTaggedByTheirIndex) {
  // Indices follow the order of creation: this source is 0 and the music is 1.
  const std::unique_ptr<AudioSource> effects = device_.createSource();
  const std::unique_ptr<AudioSource> music = device_.createSource();
  music->setMute(true);
  music->setClip(&music_);
  music->setLoop(true);
  music->play();
  effects->playOneShot(hit_);
  effects->playOneShot(pass_);
  music->setMute(false);
  music->stop();
  // Clearing the clip and playing without one are recorded too, as "none", rather than being
  // dropped.
  music->setClip(nullptr);
  music->play();

  EXPECT_EQ(device_.lines(), (std::vector<std::string>{"1 mute on", "1 clip NormalBGM", "1 loop on", "1 play NormalBGM",
                                                       "0 oneshot Hit", "0 oneshot pass", "1 mute off", "1 stop",
                                                       "1 clip none", "1 play none"}));
  EXPECT_EQ(device_.callsOf(0), (std::vector<std::string>{"oneshot Hit", "oneshot pass"}));
  device_.clear();
  EXPECT_TRUE(device_.calls().empty());
}

TEST_F(RecordingDeviceTest, AClipRunsForItsLengthUnlessItLoops) {
  const std::unique_ptr<AudioSource> source = device_.createSource();
  EXPECT_FALSE(source->isPlaying());
  source->setClip(&music_);
  source->play();
  source->setMute(true);  // muted still counts as running
  // The clip lasts 1.0 s, so 0.99 and 1.01 lie just on either side of its end.
  now_ = 0.99;
  EXPECT_TRUE(source->isPlaying());
  now_ = 1.01;
  EXPECT_FALSE(source->isPlaying());

  // Looping is switched on after the clip has run out, so play() is needed to start it again.
  source->setLoop(true);
  source->play();
  now_ = 100.0;
  EXPECT_TRUE(source->isPlaying());
  source->setClip(&hit_);  // changing the clip does not touch what already plays
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  source->setClip(nullptr);
  source->play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(RecordingDeviceTest, ASourceOutlivingItsDeviceStillWorks) {
  std::unique_ptr<AudioSource> source;
  {
    // The inner scope destroys the device while its source lives on; the calls below must not
    // depend on the device.
    RecordingAudioDevice shortLived;
    source = shortLived.createSource();
  }
  source->setMute(true);
  source->playOneShot(hit_);
  EXPECT_TRUE(source->mute());
}

}  // namespace
}  // namespace vt::audio
