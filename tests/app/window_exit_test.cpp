// A window run ends as soon as its last frame is done and leaves its save whole on disk, with
// the sound it opened left for the process's end (SDL's dummy drivers, so no display is needed).
#include "platform/store/store.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(WindowExit, ARunWithItsSoundOpenEndsWithTheSaveWholeInItsFile) {
  vt::testkit::TempDir dir;
  // Long enough for the sound to open; the reward collected writes to the save.
  std::ofstream(dir / "script.txt") << "wait 0.6\nclick on_get_reward\nwait 0.2\nquit\n";
  const std::filesystem::path data = dir / "data";
  const vt::testkit::ProgramRun r = vt::testkit::runProgram(
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + (dir / "config").string() + " " +
      std::string(VT_BINARY_DIR) + "/src/voltrane --seed 3 --script " + (dir / "script.txt").string() +
      " --data-dir " + data.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Audio: SDL_mixer on \"dummy\""), std::string::npos) << r.output;

  // Closed, not abandoned: the log is folded into the file, so the file alone is the save.
  const std::filesystem::path save = data / vt::Store::kSaveFileName;
  EXPECT_FALSE(std::filesystem::exists(save.string() + "-wal"));
  std::filesystem::create_directories(dir / "alone");
  std::filesystem::copy_file(save, dir / "alone" / vt::Store::kSaveFileName);
  const auto store = vt::Store::open(dir / "alone" / vt::Store::kSaveFileName);
  EXPECT_TRUE(store->has("daily_reward_day")) << r.output;
}

}  // namespace
