// Choosing the backend, and the silent one that stands in when there is no output.
#include "audio_test_support.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/base/log.hpp"

#include <gtest/gtest.h>

namespace vt::audio {
namespace {

using testing::constantClip;

// Both devices are opened while the capture lives, so a line logged for either backend fails the
// last check.
TEST(OpenAudioDeviceTest, HeadlessRunsGetTheBackendAskedForWithoutALogLine) {
  log::Capture log;
  EXPECT_EQ(openAudioDevice(true)->backendName(), "silent");
  EXPECT_EQ(openAudioDevice(true, HeadlessAudio::Recording)->backendName(), "recording");
  EXPECT_TRUE(log.lines().empty());
}

TEST(OpenAudioDeviceTest, WithoutAnOutputTheGamePlaysSilentlyAndSaysSoOnce) {
  // A driver name that SDL does not have makes opening the output fail on a machine with working
  // sound too, which forces the fallback.
  const testing::ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  log::Capture log;
  const std::unique_ptr<AudioDevice> device = openAudioDevice(false);
  ASSERT_EQ(device->backendName(), "silent");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].starts_with("No audio device: playing silently (")) << log.lines()[0];
  // The right side is the message with nothing between its brackets, so a longer line means that a
  // reason was filled in.
  EXPECT_GT(log.lines()[0].size(), std::string_view("No audio device: playing silently ()").size());

  const Clip track = constantClip("NormalBGM", 1.0);
  const Clip hit = constantClip("Hit", 0.1);
  const std::unique_ptr<AudioSource> music = device->createSource();
  const std::unique_ptr<AudioSource> effects = device->createSource();
  music->setClip(&track);
  music->setLoop(true);
  music->play();
  music->setMute(true);
  // Five one-shots on top of looping, muted music leave the log at the one line from opening:
  // playing on the silent device adds none.
  for (int i = 0; i < 5; ++i) effects->playOneShot(hit);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace vt::audio
