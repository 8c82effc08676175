// Where the program reads its data: installed beside the binary, else the build tree, with
// VOLTRANE_ASSETS over either.
#include "app/data_paths.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace vt::app {
namespace {

namespace fs = std::filesystem;

// Builds throwaway folder trees and asks findDataPaths where assets and sounds lie for a given
// executable path, so the answers depend on the folders made here and not on the machine. The
// first test fixes the precedence of the sources, the second what counts as an install, and the
// third checks the lookup of the running binary's own path.
TEST(DataPathsTest, TheInstalledLayoutWinsOverTheBuildTreeAndTheOverrideOverBoth) {
  testkit::TempDir dir;
  const fs::path installed = dir.path() / "usr";
  fs::create_directories(installed / "bin");
  fs::create_directories(installed / "share" / "voltrane");
  // The scene file is what makes this share folder an install; the next test leaves it out and
  // gets the build tree.
  std::ofstream(installed / "share" / "voltrane" / "scene.toml") << "# installed\n";
  const fs::path loose = dir.path() / "build" / "src";
  fs::create_directories(loose);

  struct Case {
    const char* what;
    fs::path executable;
    std::optional<fs::path> override;
    DataPaths expected;
  };
  // The override replaces the assets folder alone: with /elsewhere given, sounds still come from
  // the installed share folder or from /build/sounds. None of the executables is created, so the
  // lookup has to work from the path's folders.
  const Case cases[] = {
      {"installed", installed / "bin" / "voltrane", std::nullopt,
       {installed / "share" / "voltrane", installed / "share" / "voltrane" / "sounds"}},
      {"installed, assets elsewhere", installed / "bin" / "voltrane", fs::path("/elsewhere"),
       {"/elsewhere", installed / "share" / "voltrane" / "sounds"}},
      {"build tree", loose / "voltrane", std::nullopt, {"/source/assets", "/build/sounds"}},
      {"build tree, assets elsewhere", loose / "voltrane", fs::path("/elsewhere"), {"/elsewhere", "/build/sounds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataPaths paths = findDataPaths(
        {.executable = c.executable, .assetsOverride = c.override, .buildAssets = "/source/assets", .buildSounds = "/build/sounds"});
    EXPECT_EQ(paths.assets, c.expected.assets);
    EXPECT_EQ(paths.sounds, c.expected.sounds);
  }
}

// Sounds are there but scene.toml is not, so both paths fall back together, never one from each
// source.
TEST(DataPathsTest, AShareFolderWithoutTheSceneIsNoInstall) {
  testkit::TempDir dir;
  fs::create_directories(dir.path() / "bin");
  fs::create_directories(dir.path() / "share" / "voltrane" / "sounds");
  const DataPaths paths =
      findDataPaths({.executable = dir.path() / "bin" / "voltrane", .assetsOverride = {}, .buildAssets = "/a", .buildSounds = "/s"});
  EXPECT_EQ(paths.assets, "/a");
  EXPECT_EQ(paths.sounds, "/s");
}

// The fallback is a relative name, so an absolute path shows it was not simply handed back.
TEST(DataPathsTest, TheRunningProgramIsFoundByItsOwnFile) {
  const fs::path self = runningExecutable("fallback");
  EXPECT_TRUE(self.is_absolute());
  EXPECT_TRUE(fs::exists(self));
}

}  // namespace
}  // namespace vt::app
