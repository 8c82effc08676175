// Two games on one save would each write over the other's keys from memory: the built game holds
// its data folder, a second game and `prefs set` refuse it, `prefs get` still reads, and a game
// that was killed leaves nothing that blocks the next launch. A save that cannot be written is
// played from what it holds, with a notice, and nothing on disk is cut short.
#include "platform/store/data_dir_lock.hpp"
#include "platform/store/store.hpp"
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace vt {
namespace {

std::string voltrane(const std::string& arguments) { return testkit::voltraneCommand(arguments); }

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits until some game holds `dataDir`; false when none did within the time.
bool heldByAGame(const std::filesystem::path& dataDir) {
  for (int i = 0; i < 300; ++i) {
    if (DataDirLock::take(dataDir).inUse) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(OneGamePerSave, ASecondGameAndPrefsSetRefuseAFolderInUseAndAKilledGameBlocksNothing) {
  testkit::TempDir dir;
  const std::string data = " --data-dir " + (dir / "data").string();
  Store::open(dir / "data" / Store::kSaveFileName)->setInt("Coins", 100);
  std::ofstream(dir / "long.txt") << "wait 86400\n";
  // The first game plays on in the background while the others try the same folder.
  const testkit::ProgramRun started = testkit::runProgram(
      voltrane("--headless --script " + (dir / "long.txt").string() + data) + " > " + (dir / "first.log").string() +
      " 2>&1 & echo $!");
  const pid_t first = static_cast<pid_t>(std::stol(started.output));
  ASSERT_TRUE(heldByAGame(dir / "data")) << fileBytes(dir / "first.log");

  const testkit::ProgramRun second = testkit::runProgram(voltrane("--headless --seconds 1" + data));
  EXPECT_EQ(second.status, 3) << second.output;
  EXPECT_NE(second.output.find("Another Voltrane is already playing from " + (dir / "data").string()),
            std::string::npos)
      << second.output;

  // A window run says so in a dialog; where none can open (no display) the message still goes out.
  const testkit::ProgramRun window =
      testkit::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " + voltrane(data.substr(1)));
  EXPECT_EQ(window.status, 3) << window.output;
  EXPECT_NE(window.output.find("Another Voltrane is already playing"), std::string::npos) << window.output;

  const testkit::ProgramRun set = testkit::runProgram(voltrane("prefs set Coins 7777" + data));
  EXPECT_EQ(set.status, 3) << set.output;
  EXPECT_NE(set.output.find("Another Voltrane is already playing"), std::string::npos) << set.output;
  const testkit::ProgramRun get = testkit::runProgram(voltrane("prefs get Coins" + data));
  EXPECT_EQ(get.status, 0) << get.output;
  EXPECT_EQ(get.output, "int\t100\n");

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  for (int i = 0; i < 100 && ::kill(first, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The kernel let go of the killed game's lock with the game: the next launch and prefs go ahead.
  const testkit::ProgramRun after = testkit::runProgram(voltrane("--headless --seconds 1" + data));
  EXPECT_EQ(after.status, 0) << after.output;
  EXPECT_EQ(testkit::runProgram(voltrane("prefs set Coins 7777" + data)).status, 0);
  EXPECT_EQ(testkit::runProgram(voltrane("prefs get Coins" + data)).output, "int\t7777\n");
}

// The folder is mounted read-only in a mount namespace of the test's own: no write can land there,
// for root too, and the game and its assets stay reachable wherever the checkout lies.
TEST(OneGamePerSave, ASaveThatCannotBeWrittenIsPlayedWithANoticeAndKeptAsItIs) {
  if (testkit::runProgram("unshare -rm true").status != 0) GTEST_SKIP() << "no mount namespace for a read-only folder";
  testkit::TempDir dir;
  const std::filesystem::path data = dir / "data";
  Store::open(data / Store::kSaveFileName)->setInt("Coins", 4321);
  std::ofstream(data / "install_id") << "4f1c2d3e-0000-4000-8000-000000000001\n";
  const std::string saveBefore = fileBytes(data / Store::kSaveFileName);
  const std::string idBefore = fileBytes(data / "install_id");
  const std::filesystem::path dump = dir / "ui.jsonl";
  std::ofstream(dir / "look.txt") << "wait 0.6\nui " << dump.string() << "\nquit\n";

  const std::string steps = "mount --bind " + data.string() + " " + data.string() + " && mount -o remount,bind,ro " +
                            data.string() + " && " +
                            voltrane("--headless --script " + (dir / "look.txt").string() + " --data-dir " + data.string());
  const testkit::ProgramRun run = testkit::runProgram("unshare -rm sh -c '" + steps + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string widgets = fileBytes(dump);
  EXPECT_NE(widgets.find("Cannot save: progress will be lost on exit"), std::string::npos) << widgets.substr(0, 2000);
  EXPECT_NE(widgets.find("\"text\":\"4321\""), std::string::npos) << "the saved coins are shown";
  EXPECT_EQ(fileBytes(data / Store::kSaveFileName), saveBefore);
  EXPECT_EQ(fileBytes(data / "install_id"), idBefore);
}

// A disk that fills up after the last launch: the next one still shows the save it holds, says it
// cannot keep progress, and cuts no file short. The disk is a small tmpfs in a mount namespace of
// the test's own, filled to the last byte.
TEST(OneGamePerSave, AFullDiskAtStartShowsTheSaveAsItIsWithANotice) {
  if (testkit::runProgram("unshare -rm true").status != 0) GTEST_SKIP() << "no mount namespace for a small disk";
  testkit::TempDir dir;
  const std::filesystem::path disk = dir / "disk";
  const std::filesystem::path data = disk / "data";
  std::filesystem::create_directories(disk);
  const std::filesystem::path dump = dir / "ui.jsonl";
  std::ofstream(dir / "look.txt") << "wait 0.6\nui " << dump.string() << "\nquit\n";
  const std::string game = voltrane("--data-dir " + data.string());
  const std::string steps =
      "mount -t tmpfs -o size=1m none " + disk.string() + " && " + game + " --headless --seconds 0.2 >/dev/null && " +
      game + " prefs set Coins 5555 && cd " + data.string() + " && md5sum save.db install_id > " +
      (dir / "before.txt").string() + " && (dd if=/dev/zero of=" + (disk / "fill").string() +
      " bs=4k 2>/dev/null; true) && " + game + " --headless --script " + (dir / "look.txt").string() +
      " && md5sum -c --quiet " + (dir / "before.txt").string() +
      // A first launch on a full disk makes no install id of nothing.
      " && rm install_id && (dd if=/dev/zero of=" + (disk / "more").string() + " bs=1k 2>/dev/null; true) && " +
      game + " --headless --seconds 0.2 >/dev/null && { [ ! -e install_id ] || [ -s install_id ]; } && echo ids-fine";
  const testkit::ProgramRun run = testkit::runProgram("unshare -rm sh -c '" + steps + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("playing on with its"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ids-fine"), std::string::npos) << run.output;
  const std::string widgets = fileBytes(dump);
  EXPECT_NE(widgets.find("\"text\":\"5555\""), std::string::npos) << "the coins of the save are shown";
  EXPECT_NE(widgets.find("Cannot save: progress will be lost on exit"), std::string::npos);
}

}  // namespace
}  // namespace vt
