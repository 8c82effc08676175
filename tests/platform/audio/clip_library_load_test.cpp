// How the library reads a catalogue's clips, makes up for missing or damaged files with the
// catalogue's synthesiser, and loads off the main thread.
#include "audio_test_support.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/wav_file.hpp"
#include "platform/base/log.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace vt::audio {
namespace {

namespace fs = std::filesystem;

// Clips on disk hold one sample value, synthesised ones another, so a test can tell them apart.
constexpr std::int16_t kFileSample = 500;
// Both values differ from 0, which firstSample returns for a clip that is absent or empty.
constexpr std::int16_t kMadeSample = 1000;

// Builds a clip of 0.05 s, 2205 samples, and overwrites them all with the given value, so one
// sample is enough to tell where the clip came from.
Clip clipOf(std::string name, std::int16_t sample) {
  Clip clip = testing::constantClip(std::move(name), 0.05);
  std::fill(clip.samples.begin(), clip.samples.end(), sample);
  return clip;
}

// Gives each test a catalogue of three names, an empty temporary directory and a synthesiser that
// counts its calls. A test decides which files exist, loads the library, then compares the sample
// values, the counter and the captured log.
class ClipLibraryLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is a process-wide switch, so TearDown has to turn it back on for the tests that follow.
    log::setStdoutEnabled(false);
    catalogue_.names = {"tick", "hum", "chime"};
    // Captures a copy of the shared counter rather than the fixture, so a copied catalogue keeps
    // the counter alive by itself. The counter is atomic because a pending library may call this
    // from its worker thread.
    catalogue_.synthesise = [made = made_](std::string_view name) -> std::optional<Clip> {
      ++*made;
      if (name == "lost") return std::nullopt;
      return clipOf(std::string(name), kMadeSample);
    };
  }
  void TearDown() override { log::setStdoutEnabled(true); }

  // Covers the names in the catalogue at the moment of the call, so a name added later gets no
  // file.
  void writeFiles() {
    for (const std::string& name : catalogue_.names) {
      ASSERT_TRUE(writeWav(dir_ / (name + ".wav"), clipOf(name, kFileSample)));
    }
  }

  static std::int16_t firstSample(const ClipLibrary& library, std::string_view name) {
    const Clip* clip = library.find(name);
    return clip != nullptr && !clip->samples.empty() ? clip->samples.front() : std::int16_t{0};
  }

  testkit::TempDir dir_;
  log::Capture log_;
  std::shared_ptr<std::atomic<int>> made_ = std::make_shared<std::atomic<int>>(0);
  ClipCatalogue catalogue_;
};

TEST_F(ClipLibraryLoadTest, EveryFileReadIsTakenAsItIsInTheCataloguesOrder) {
  writeFiles();
  const ClipLibrary library = ClipLibrary::load(catalogue_, dir_.path());
  EXPECT_EQ(library.names(), (std::vector<std::string_view>{"tick", "hum", "chime"}));
  EXPECT_EQ(library.synthesisedCount(), 0u);
  // The counter proves that the synthesiser was not even called, which synthesisedCount alone
  // would not show.
  EXPECT_EQ(*made_, 0);
  EXPECT_EQ(firstSample(library, "hum"), kFileSample);
  EXPECT_EQ(library.find("whistle"), nullptr);
  EXPECT_EQ(log_.count("Sounds: 3 clips from"), 1u);
}

TEST_F(ClipLibraryLoadTest, AnEmptyOrNoDirectoryIsMadeUpForBySynthesis) {
  // Two different cases: a directory that exists but holds no files, and an empty path, meaning no
  // directory at all.
  for (const fs::path& directory : {dir_.path(), fs::path()}) {
    SCOPED_TRACE(directory.string());
    // Cleared on each pass, since the count of exactly one would otherwise include the line from
    // the pass before.
    log_.clear();
    const ClipLibrary library = ClipLibrary::load(catalogue_, directory);
    EXPECT_EQ(library.synthesisedCount(), 3u);
    EXPECT_EQ(library.names(), (std::vector<std::string_view>{"tick", "hum", "chime"}));
    for (const std::string& name : catalogue_.names) EXPECT_EQ(firstSample(library, name), kMadeSample) << name;
    EXPECT_EQ(log_.count("Sounds: synthesised 3 of 3 clips"), 1u);
  }
  EXPECT_EQ(ClipLibrary::synthesiseAll(catalogue_).synthesisedCount(), 3u);
}

TEST_F(ClipLibraryLoadTest, OnlyTheDamagedAndMissingFilesAreSynthesised) {
  writeFiles();
  // One file is missing and one exists but is no WAV, while hum stays intact. Both faults must
  // lead to synthesis without touching the good file.
  fs::remove(dir_ / "tick.wav");
  std::ofstream(dir_ / "chime.wav", std::ios::trunc) << "not a sound";

  const ClipLibrary library = ClipLibrary::load(catalogue_, dir_.path());

  EXPECT_EQ(library.synthesisedCount(), 2u);
  EXPECT_EQ(*made_, 2);
  EXPECT_EQ(firstSample(library, "tick"), kMadeSample);
  EXPECT_EQ(firstSample(library, "hum"), kFileSample);
  EXPECT_EQ(firstSample(library, "chime"), kMadeSample);
  // Both replacements are reported in a single line, named in catalogue order.
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("synthesised 2 of 3 clips"), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("tick, chime"), std::string::npos) << log_.lines()[0];
}

TEST_F(ClipLibraryLoadTest, AClipNeitherReadNorMadeIsLeftOutAndNamed) {
  // The directory is empty, so every name goes to the synthesiser, which returns nothing for this
  // one. Three of the four names remain, still in order.
  catalogue_.names.push_back("lost");
  const ClipLibrary library = ClipLibrary::load(catalogue_, dir_.path());
  EXPECT_EQ(library.size(), 3u);
  EXPECT_EQ(library.find("lost"), nullptr);
  EXPECT_EQ(library.names(), (std::vector<std::string_view>{"tick", "hum", "chime"}));
  EXPECT_EQ(log_.count("no clip could be read or made for lost"), 1u);
}

TEST_F(ClipLibraryLoadTest, ClipsKeepTheirAddressWhenTheLibraryMoves) {
  ClipLibrary library = ClipLibrary::synthesiseAll(catalogue_);
  // An audio source is given its clip as a pointer, so moving the library must not relocate the
  // clips it holds.
  const Clip* hum = library.find("hum");
  ASSERT_NE(hum, nullptr);
  const ClipLibrary moved = std::move(library);
  EXPECT_EQ(moved.find("hum"), hum);
}

TEST_F(ClipLibraryLoadTest, ALateClipIsAwaitedUntilItsFileArrives) {
  catalogue_.late = {"hum", "chime"};
  ASSERT_TRUE(writeWav(dir_.path() / "tick.wav", clipOf("tick", kFileSample)));
  ASSERT_TRUE(writeWav(dir_.path() / "chime.wav", clipOf("chime", kFileSample)));
  ClipLibrary library = ClipLibrary::load(catalogue_, dir_.path());
  // A late clip already there is read as any other; the missing one is neither made nor named.
  EXPECT_EQ(*made_, 0);
  EXPECT_EQ(library.synthesisedCount(), 0u);
  EXPECT_TRUE(library.awaits("hum"));
  EXPECT_FALSE(library.awaits("chime"));
  EXPECT_EQ(library.find("hum"), nullptr);
  EXPECT_EQ(log_.count("synthesised"), 0u);
  const Clip* tick = library.find("tick");

  EXPECT_EQ(library.collectArrived(), 0u) << "nothing came yet";
  // A damaged arrival is not taken: the clip stays awaited.
  { std::ofstream(dir_.path() / "hum.wav") << "not a sound"; }
  EXPECT_EQ(library.collectArrived(), 0u);
  EXPECT_TRUE(library.awaits("hum"));

  ASSERT_TRUE(writeWav(dir_.path() / "hum.wav", clipOf("hum", kFileSample)));
  EXPECT_EQ(library.collectArrived(), 1u);
  EXPECT_EQ(firstSample(library, "hum"), kFileSample);
  EXPECT_FALSE(library.awaits("hum"));
  EXPECT_EQ(library.find("tick"), tick) << "earlier clips keep their address";
  EXPECT_EQ(library.collectArrived(), 0u) << "a clip is read once";
}

TEST_F(ClipLibraryLoadTest, APendingLibraryLogsOnTheThreadThatTakesIt) {
  writeFiles();
  // The constructor starts the load, and the loop below waits for it without taking the result, so
  // the log can be examined before take() writes to it.
  PendingClipLibrary pending(catalogue_, dir_.path());
  while (!pending.ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(log_.lines().empty());  // the worker never writes the log, which is not thread-safe
  const ClipLibrary library = pending.take();
  EXPECT_EQ(library.size(), 3u);
  EXPECT_EQ(log_.count("Sounds: 3 clips from"), 1u);
  // The library can be taken once; a second call yields an empty one and a log message rather than
  // blocking or failing.
  EXPECT_EQ(pending.take().size(), 0u);
  EXPECT_TRUE(log_.contains("already taken"));
}

}  // namespace
}  // namespace vt::audio
