// How the library copes with missing or damaged files, and loading off the main thread.
#include "platform/audio/clip_library.hpp"
#include "platform/audio/clip_names.hpp"
#include "platform/base/log.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace vt::audio {
namespace {

namespace fs = std::filesystem;

class ClipLibraryLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
  void TearDown() override { log::setStdoutEnabled(true); }

  // A copy of the built sound files that a test may damage.
  void copyBuiltFiles() {
    for (std::string_view name : kAllClipNames) {
      const std::string file = std::string(name) + ".wav";
      fs::copy_file(ClipLibrary::builtInDirectory() / file, dir_ / file);
    }
  }

  testkit::TempDir dir_;
  log::Capture log_;
};

TEST_F(ClipLibraryLoadTest, AnEmptyDirectoryIsMadeUpForBySynthesis) {
  const ClipLibrary library = ClipLibrary::load(dir_.path());
  EXPECT_EQ(library.synthesisedCount(), kAllClipNames.size());
  for (std::string_view name : kAllClipNames) {
    const Clip* clip = library.find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_TRUE(clip->isPlayable()) << name;
  }
  EXPECT_EQ(log_.count("Sounds: synthesised 12 of 12 clips"), 1u);
}

TEST_F(ClipLibraryLoadTest, OnlyTheDamagedAndMissingFilesAreSynthesised) {
  copyBuiltFiles();
  fs::remove(dir_ / "pass.wav");
  std::ofstream(dir_ / "Hit.wav", std::ios::trunc) << "not a sound";
  const ClipLibrary reference = ClipLibrary::load(ClipLibrary::builtInDirectory());
  log_.clear();

  const ClipLibrary library = ClipLibrary::load(dir_.path());

  EXPECT_EQ(library.synthesisedCount(), 2u);
  EXPECT_EQ(library.find("Hit")->samples, reference.find("Hit")->samples);
  EXPECT_EQ(library.find("pass")->samples, reference.find("pass")->samples);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("synthesised 2 of 12 clips"), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("pass, Hit"), std::string::npos) << log_.lines()[0];
}

TEST_F(ClipLibraryLoadTest, ClipsKeepTheirAddressWhenTheLibraryMoves) {
  ClipLibrary library = ClipLibrary::load();
  const Clip* hit = library.find("Hit");
  const ClipLibrary moved = std::move(library);
  EXPECT_EQ(moved.find("Hit"), hit);
}

TEST_F(ClipLibraryLoadTest, APendingLibraryLogsOnTheThreadThatTakesIt) {
  PendingClipLibrary pending;
  while (!pending.ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(log_.lines().empty());  // the worker never writes the log, which is not thread-safe
  const ClipLibrary library = pending.take();
  EXPECT_EQ(library.size(), kAllClipNames.size());
  EXPECT_EQ(log_.count("Sounds: 12 clips from"), 1u);
  EXPECT_EQ(pending.take().size(), 0u);
  EXPECT_TRUE(log_.contains("already taken"));
}

}  // namespace
}  // namespace vt::audio
