// The game's sounds as the library provides them: present, levelled, looping cleanly, distinct.
#include "clip_analysis.hpp"
#include "core/audio/sound_design/game_sounds.hpp"
#include "core/audio/sound_design/sound_names.hpp"
#include "core/audio/sound_design/tracks.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/wav_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace vt::sound_design {
namespace {

using audio::Clip;
using audio::ClipLibrary;
namespace testing = audio::testing;

using testing::loopSeam;
using testing::peak;
using testing::rms;
using testing::windowRms;

class GameSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Decoded: the sound as it is heard, after its encoding.
    library_ = std::make_unique<ClipLibrary>(
        ClipLibrary::load(gameSounds(), builtSoundDirectory(), audio::OggClips::Decoded));
  }
  static void TearDownTestSuite() { library_.reset(); }

  static const Clip& clip(std::string_view name) {
    const Clip* found = library_->find(name);
    EXPECT_NE(found, nullptr) << name;
    static const Clip kEmpty;
    return found != nullptr ? *found : kEmpty;
  }

  static std::unique_ptr<ClipLibrary> library_;
};

std::unique_ptr<ClipLibrary> GameSoundsTest::library_;

TEST_F(GameSoundsTest, TheBuildProvidesEveryClipAsAFile) {
  EXPECT_EQ(library_->synthesisedCount(), 0u) << "the build should have written every sound to "
                                              << builtSoundDirectory();
  const std::vector<std::string_view> names = library_->names();
  EXPECT_EQ(names, std::vector<std::string_view>(kAllClipNames.begin(), kAllClipNames.end()));
  EXPECT_EQ(library_->find("Whistle"), nullptr);
}

TEST_F(GameSoundsTest, EveryClipIsAudibleUnclippedAndOfItsLength) {
  struct Expectation {
    std::string_view name;
    double minSeconds;
    double maxSeconds;
    int channels;
  };
  constexpr Expectation kExpected[] = {
      {"Button", 0.05, 0.2, 1},     {"Hit", 0.3, 0.8, 1},        {"SuperHit", 0.7, 1.6, 1},
      {"SuperHitPerson", 0.4, 1.2, 1}, {"pass", 1.0, 2.5, 1},    {"fail", 1.0, 2.5, 1},
      {"Getcoin", 0.4, 1.3, 1},     {"Getcard", 0.5, 1.4, 1},    {"Skinunlock", 1.0, 2.5, 1},
      {"Skinupgrade", 0.8, 2.0, 1}, {"NormalBGM", 60.0, 80.0, 2}, {"SuperBGM", 60.0, 80.0, 2},
  };
  for (const Expectation& expected : kExpected) {
    SCOPED_TRACE(std::string(expected.name));
    const Clip& sound = clip(expected.name);
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_EQ(sound.channels, expected.channels);
    EXPECT_GE(sound.durationSeconds(), expected.minSeconds);
    EXPECT_LE(sound.durationSeconds(), expected.maxSeconds);
    EXPECT_GT(rms(sound), 0.05);
    EXPECT_LT(peak(sound), 0.95);
    EXPECT_GT(peak(sound), 0.5);
  }
}

TEST_F(GameSoundsTest, EffectsStartAndEndAtRest) {
  // A clip that starts or stops on a loud sample clicks, however it sounds in between.
  for (std::string_view name : kEffectClipNames) {
    SCOPED_TRACE(std::string(name));
    const Clip& sound = clip(name);
    ASSERT_GT(sound.frameCount(), 100u);
    EXPECT_LT(std::abs(sound.sampleAt(0, 0)), 0.02);
    EXPECT_LT(windowRms(sound, 0, sound.frameCount() - 64, 64), 0.005);
  }
}

TEST_F(GameSoundsTest, MusicLoopsWithoutASeam) {
  for (std::string_view name : kMusicClipNames) {
    const Clip& track = clip(name);
    ASSERT_GT(track.frameCount(), 44100u);
    const std::size_t tenth = static_cast<std::size_t>(track.sampleRate / 10);
    for (int channel = 0; channel < track.channels; ++channel) {
      SCOPED_TRACE(std::string(name) + " channel " + std::to_string(channel));
      const testing::Seam seam = loopSeam(track, channel);
      EXPECT_LE(seam.jump, 4.0 * seam.typicalStep);
      // Neither end fades: a fade would hide a seam but leave a hole in the music every loop.
      const double overall = windowRms(track, channel, 0, track.frameCount());
      EXPECT_GT(windowRms(track, channel, 0, tenth), 0.3 * overall);
      EXPECT_GT(windowRms(track, channel, track.frameCount() - tenth, tenth), 0.3 * overall);
    }
  }
}

TEST_F(GameSoundsTest, MusicIsTrueStereoAndEveryPassOfTheTuneIsArrangedAnew) {
  for (std::string_view name : kMusicClipNames) {
    SCOPED_TRACE(std::string(name));
    const Clip& track = clip(name);
    ASSERT_EQ(track.channels, 2);
    // Side (L - R) against mid (L + R): zero for a mono track copied into both channels, and below
    // 0.015 for one whose only width is its room and echoes.
    double mid = 0, side = 0;
    for (std::size_t f = 0; f < track.frameCount(); ++f) {
      const double l = track.sampleAt(f, 0), r = track.sampleAt(f, 1);
      mid += (l + r) * (l + r);
      side += (l - r) * (l - r);
    }
    EXPECT_GT(side / mid, 0.025) << "the channels barely differ";
    // The tune runs kPhraseBars bars a pass; no pass may be a copy of another, so the track does
    // not repeat within its loop. A plain repeat measures 0; one part changed among the six about
    // 0.08, with the drums and the bass alike.
    const Groove& groove = name == "NormalBGM" ? kNormalGroove : kSuperGroove;
    const double passSeconds = groove.at(kPhraseBars, 0);
    const auto passes = static_cast<std::size_t>(groove.bars / kPhraseBars);
    ASSERT_GE(passes, 3u);
    const auto passFrames = static_cast<std::size_t>(passSeconds * track.sampleRate);
    for (std::size_t a = 0; a < passes; ++a) {
      for (std::size_t b = a + 1; b < passes; ++b) {
        double diff = 0, energy = 0;
        for (std::size_t f = 0; f < passFrames; f += 7) {
          for (int c = 0; c < 2; ++c) {
            const double x = track.sampleAt(a * passFrames + f, c), y = track.sampleAt(b * passFrames + f, c);
            diff += (x - y) * (x - y);
            energy += x * x + y * y;
          }
        }
        EXPECT_GT(diff / energy, 0.05) << "passes " << a << " and " << b << " sound alike";
      }
    }
  }
}

TEST_F(GameSoundsTest, TheSeamMeasureFlagsATrackCutShort) {
  // The loop check above is only worth something if it fails for a loop that really jumps. (Cuts
  // on a bar line are left out: there a loop made of whole bars can join almost cleanly.)
  const Clip& track = clip("NormalBGM");
  for (double keep : {0.31, 0.47, 0.77}) {
    Clip cut = track;
    cut.samples.resize(static_cast<std::size_t>(keep * static_cast<double>(track.frameCount())) * 2);
    const testing::Seam seam = loopSeam(cut, 0);
    EXPECT_GT(seam.jump, 4.0 * seam.typicalStep) << keep;
  }
}

TEST_F(GameSoundsTest, EveryClipSoundsDifferentFromEveryOther) {
  std::vector<testing::Fingerprint> prints;
  for (std::string_view name : kAllClipNames) prints.push_back(testing::fingerprint(clip(name)));
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_GT(testing::distance(prints[i], prints[j]), 0.15) << kAllClipNames[i] << " and " << kAllClipNames[j];
    }
  }
}

TEST_F(GameSoundsTest, TheFilesHoldWhatTheGameWouldSynthesiseItself) {
  // The fallback must not be a different sound from the one the build made.
  const ClipLibrary made = ClipLibrary::synthesiseAll(gameSounds());
  EXPECT_EQ(made.synthesisedCount(), kAllClipNames.size());
  for (std::string_view name : kAllClipNames) {
    const Clip* fresh = made.find(name);
    ASSERT_NE(fresh, nullptr) << name;
    // Against what the generator wrote before the lossy encoding of the long ones.
    const std::optional<Clip> built =
        audio::readWav(std::filesystem::path(VT_BINARY_DIR) / "generated" / "synth" / (std::string(name) + ".wav"),
                       std::string(name));
    ASSERT_TRUE(built) << name;
    EXPECT_EQ(fresh->samples, built->samples) << name;
    EXPECT_EQ(fresh->channels, built->channels) << name;
  }
}

}  // namespace
}  // namespace vt::sound_design
