// The build's Ogg Vorbis sounds as the game reads them: left encoded with the length of the WAV
// they were made from, decoded close to it, refused when damaged, and streamed as a track.
#include "audio_test_support.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/ogg_file.hpp"
#include "platform/audio/sdl_mixer_device.hpp"
#include "platform/audio/wav_file.hpp"
#include "platform/base/log.hpp"
#include "testkit/temp_dir.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vt::audio {
namespace {

namespace fs = std::filesystem;

// Compares each Ogg in the build tree with the WAV of the same stem, so the sounds must have been
// generated before these tests run. openOgg yields a clip that knows its format and length but
// holds no samples, and decodeOgg yields the samples themselves. Later tests follow such clips
// through the library, which chooses between files, and into the mixer device, which streams them
// as music or plays them as one-shots.
const fs::path kSounds = fs::path(VT_BINARY_DIR) / "generated" / "sounds";
const fs::path kSynth = fs::path(VT_BINARY_DIR) / "generated" / "synth";

// Throws if the directory does not exist, because the iterator is built without an error code.
std::vector<fs::path> builtOggFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kSounds)) {
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes front() the same file on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Signal to noise of `decoded` against `original`, in decibels.
double signalToNoise(const Clip& original, const Clip& decoded) {
  double signal = 0, noise = 0;
  // Indexes both clips by the original's length, so the caller must first make sure the decoded
  // one is at least as long.
  for (std::size_t i = 0; i < original.samples.size(); ++i) {
    const double s = original.samples[i];
    signal += s * s;
    noise += (s - decoded.samples[i]) * (s - decoded.samples[i]);
  }
  // The floor of 1 avoids dividing by zero when the clips are identical. Noise with a tenth of the
  // signal's amplitude has a hundredth of its energy, which gives 20 dB.
  return 10.0 * std::log10(signal / std::max(noise, 1.0));
}

TEST(OggFileTest, EveryEncodedSoundKeepsTheLayoutAndLengthOfItsWavAndDecodesCloseToIt) {
  const std::vector<fs::path> files = builtOggFiles();
  // Without this an empty directory would let the loop below pass with nothing checked.
  ASSERT_GE(files.size(), 2u) << "the build encodes the music at least, into " << kSounds;
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    SCOPED_TRACE(name);
    const std::optional<Clip> wav = readWav(kSynth / (name + ".wav"), name);
    ASSERT_TRUE(wav);
    std::string why;
    const std::optional<Clip> encoded = openOgg(file, name, &why);
    ASSERT_TRUE(encoded) << why;
    EXPECT_TRUE(encoded->isEncoded());
    EXPECT_TRUE(encoded->samples.empty());
    EXPECT_EQ(encoded->encodedFile, file);
    EXPECT_EQ(encoded->sampleRate, wav->sampleRate);
    EXPECT_EQ(encoded->channels, wav->channels);
    EXPECT_EQ(encoded->frameCount(), wav->frameCount()) << "a clip's length decides when it has run out";
    EXPECT_TRUE(encoded->isPlayable());

    const std::optional<Clip> decoded = decodeOgg(file, name, &why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_FALSE(decoded->isEncoded());
    // Has to be an ASSERT, since signalToNoise would read past the end of a shorter clip.
    ASSERT_EQ(decoded->samples.size(), wav->samples.size());
    // 12 dB means the signal carries about 16 times the energy of the error, so the error's
    // amplitude is roughly a quarter of the signal's. The encoding is lossy, so equal samples
    // cannot be expected.
    EXPECT_GT(signalToNoise(*wav, *decoded), 12.0);
  }
}

TEST(OggFileTest, DamagedOrForeignFilesAreRefusedWithAReason) {
  testkit::TempDir dir;
  const fs::path source = builtOggFiles().front();
  std::ifstream in(source, std::ios::binary);
  // The whole file is held in memory so that a cut-off copy can be made from it. The sound must be
  // at least 200 bytes long for the last row of the table.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  struct Case {
    const char* what;
    std::vector<char> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"a WAV", [] {
         // encodeWav returns unsigned bytes while the table holds char, hence the copy through
         // iterators.
         const std::vector<std::uint8_t> wav = encodeWav(testing::constantClip("tick", 0.1));
         return std::vector<char>(wav.begin(), wav.end());
       }()},
      {"its headers only", std::vector<char>(bytes.begin(), bytes.begin() + 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir.path() / "damaged.ogg";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // openOgg reads them. Truncating removes what the previous case left.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    std::string why;
    EXPECT_FALSE(openOgg(file, "damaged", &why));
    EXPECT_FALSE(why.empty());
    // Emptied so that the next check proves decodeOgg gave a reason of its own.
    why.clear();
    EXPECT_FALSE(decodeOgg(file, "damaged", &why));
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  EXPECT_FALSE(openOgg(dir.path() / "absent.ogg", "absent", &why));
  EXPECT_FALSE(why.empty());
}

TEST(OggFileTest, TheLibraryTakesTheOggBeforeTheWavAndDecodesOnlyWhenAsked) {
  log::Capture log;
  testkit::TempDir dir;
  const fs::path ogg = builtOggFiles().front();
  const std::string name = ogg.stem().string();
  fs::copy_file(ogg, dir.path() / ogg.filename());
  ASSERT_TRUE(writeWav(dir.path() / (name + ".wav"), testing::constantClip(name, 0.1)));
  const ClipCatalogue catalogue{.names = {name}, .synthesise = {}, .late = {}};

  const ClipLibrary encoded = ClipLibrary::load(catalogue, dir.path());
  ASSERT_NE(encoded.find(name), nullptr);
  EXPECT_TRUE(encoded.find(name)->isEncoded());
  EXPECT_GT(encoded.find(name)->durationSeconds(), 0.5) << "the Ogg's length, not the 0.1 s WAV's";

  const ClipLibrary decoded = ClipLibrary::load(catalogue, dir.path(), OggClips::Decoded);
  ASSERT_NE(decoded.find(name), nullptr);
  EXPECT_FALSE(decoded.find(name)->isEncoded());
  EXPECT_EQ(decoded.find(name)->frameCount(), encoded.find(name)->frameCount());
  EXPECT_EQ(decoded.synthesisedCount(), 0u);
}

TEST(OggFileTest, AnEncodedTrackStreamsLoopsMutesAndStopsAndAnEncodedOneShotPlays) {
  log::Capture log;
  // Must be set before the device opens, because SDL picks its driver then. Being declared
  // earlier, it is also restored only after the device has gone.
  testing::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  std::string error;
  std::unique_ptr<SdlMixerDevice> device = SdlMixerDevice::open({}, &error);
  ASSERT_NE(device, nullptr) << error;
  const std::vector<fs::path> files = builtOggFiles();
  // The source receives a pointer to this clip, so it is declared before the sources and outlives
  // them.
  const std::optional<Clip> track = openOgg(files.front(), files.front().stem().string());
  ASSERT_TRUE(track);
  std::unique_ptr<AudioSource> music = device->createSource();
  std::unique_ptr<AudioSource> effects = device->createSource();

  music->setClip(&*track);
  music->setLoop(true);
  music->play();
  EXPECT_TRUE(music->isPlaying());
  // SDL_mixer has a single music stream for the whole process, so the device has to remember which
  // source owns it. The checks on the other source below depend on that.
  EXPECT_NE(Mix_PlayingMusic(), 0) << "streamed, not made into a chunk";
  EXPECT_FALSE(effects->isPlaying()) << "the stream belongs to the source that started it";
  music->setMute(true);
  // A volume of -1 only asks for the current value and changes nothing.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(music->isPlaying()) << "a muted track keeps running";
  music->setMute(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  effects->playOneShot(*track);
  EXPECT_FALSE(log.contains("Cannot prepare")) << "SDL_mixer decodes the Ogg into a chunk";
  effects->stop();
  EXPECT_TRUE(music->isPlaying()) << "another source's stop leaves the stream alone";
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace vt::audio
