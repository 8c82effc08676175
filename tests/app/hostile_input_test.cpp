// The program against what a hostile tester feeds it: saved values out of every range, command
// lines no run can serve, saves that the inspection commands must leave as they found them.
#include "app/headless_command.hpp"
#include "app/headless_options.hpp"
#include "app/option_checks.hpp"
#include "platform/base/log.hpp"
#include "platform/store/store.hpp"
#include "screens/game_over_ui.hpp"
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace vt::app {
namespace {

std::string voltrane(const std::string& arguments) { return testkit::voltraneCommand(arguments); }

// Plays level 1 from the start button and a few taps, on a save holding `saved`.
int playOn(const testkit::TempDir& dir, const std::map<std::string, int>& saved, log::Capture& capture) {
  {
    auto store = Store::open(dir / "data" / Store::kSaveFileName);
    for (const auto& [key, value] : saved) store->setInt(key, value);
  }
  // A fresh save opens the daily reward over the start button: it is collected first.
  std::ofstream(dir / "play.txt") << "click on_get_reward\nwait 1\nclick GameStart\nwait 0.5\ntap 270 700\nwait 1\nquit\n";
  capture.clear();
  return runGame(headlessOptions(dir, dir / "play.txt"));
}

// Whatever a saved value holds, the game starts and plays on; the value is read inside its range.
TEST(HostileInput, SavedValuesOutsideTheirRangesNeverStopTheGame) {
  struct Case {
    const char* name;
    std::map<std::string, int> saved;
    int levelAfter;
  };
  // levelAfter is both the level that starts and the one the save holds afterwards. Levels -5, 0
  // and the lowest int are all read as 1, the bottom of the range, while a valid 2 stays 2 when
  // another key is the bad one.
  const Case cases[] = {
      {"a negative level", {{"LEVEL_PLAYED", -5}}, 1},
      {"level 0", {{"LEVEL_PLAYED", 0}}, 1},
      {"the lowest int as level", {{"LEVEL_PLAYED", INT_MIN}}, 1},
      // Level 2 has defenders, whose models the skin level picks.
      {"a skin level above 3", {{"LEVEL_PLAYED", 2}, {"Classic_Level", 6}}, 2},
      {"a negative skin level", {{"LEVEL_PLAYED", 2}, {"Classic_Level", -4}}, 2},
      {"a skin index past the catalogue", {{"LEVEL_PLAYED", 2}, {"SkinTheme", 1000}}, 2},
      {"toggles and goals out of range", {{"Sound", 9}, {"Music", -1}, {"GoalPoint", 0}, {"Tour01", 7}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::TempDir dir;
    log::Capture capture;
    EXPECT_EQ(playOn(dir, c.saved, capture), 0);
    EXPECT_TRUE(capture.contains(fmt::format("关卡开始{}", c.levelAfter))) << "the level started";
    EXPECT_TRUE(capture.contains("is outside"));
    // The default of 0 matches no expected level, so the repaired level must really be in the
    // save.
    EXPECT_EQ(Store::open(dir / "data" / Store::kSaveFileName)->getInt("LEVEL_PLAYED", 0), c.levelAfter);
  }
}

// One below the largest int still moves up by one; the largest stays, because adding to it would
// overflow a signed int, which is undefined behaviour.
TEST(HostileInput, TheLevelStopsGrowingAtTheLargestInt) {
  EXPECT_EQ(GameOverUI::NextLevel(INT_MAX), INT_MAX);
  EXPECT_EQ(GameOverUI::NextLevel(INT_MAX - 1), INT_MAX);
  EXPECT_EQ(GameOverUI::NextLevel(1), 2);
}

TEST(HostileInput, OptionValuesAreCheckedWithPlainMessages) {
  struct Case {
    std::string (*check)(const std::string&);
    const char* text;
    const char* message;  // "" when taken
  };
  // The limits are tried on both sides: 2147483647 is taken and 2147483648 is not. A nan is a case
  // apart, as each ordered comparison with it is false: a check for "at most 0 or above 86400"
  // would let it through.
  const Case cases[] = {
      {checkLevelNumber, "1", ""},
      {checkLevelNumber, "2147483647", ""},
      {checkLevelNumber, "0", "a level is a whole number from 1 to 2147483647; \"0\" is not one"},
      {checkLevelNumber, "-5", "a level is a whole number from 1 to 2147483647; \"-5\" is not one"},
      {checkLevelNumber, "2147483648", "a level is a whole number from 1 to 2147483647; \"2147483648\" is not one"},
      {checkLevelNumber, "1.5", "a level is a whole number from 1 to 2147483647; \"1.5\" is not one"},
      {checkRunSeconds, "0.5", ""},
      {checkRunSeconds, "86400", ""},
      {checkRunSeconds, "nan", "seconds are a number above 0 and at most 86400; \"nan\" is not one"},
      {checkRunSeconds, "inf", "seconds are a number above 0 and at most 86400; \"inf\" is not one"},
      {checkRunSeconds, "1e300", "seconds are a number above 0 and at most 86400; \"1e300\" is not one"},
      {checkRunSeconds, "0", "seconds are a number above 0 and at most 86400; \"0\" is not one"},
      {checkDataDir, "/tmp/somewhere", ""},
      {checkDataDir, "", "an empty data dir names no folder; leave --data-dir out for the usual one"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.message) << '"' << c.text << '"';
}

TEST(HostileInput, TheProgramRefusesWhatNoRunCanServe) {
  testkit::TempDir home;
  // Where the real save would be: nothing may appear there.
  const std::string env = "HOME=" + home.path().string() + " XDG_DATA_HOME= ";
  const std::pair<std::string, std::string> cases[] = {
      {"--headless --level 0", "a level is a whole number from 1 to 2147483647; \"0\" is not one"},
      {"--headless --seconds nan", "\"nan\" is not one"},
      {"--headless --data-dir '' --seconds 0.1", "an empty data dir names no folder"},
      {"prefs dump --data-dir ''", "an empty data dir names no folder"},
      {"--headless --seed -1 --seconds 0.1", "a seed is a whole number from 0 to 18446744073709551615"},
      {"--headless --seed 18446744073709551616 --seconds 0.1", "\"18446744073709551616\" is not one"},
      {"tune --levels 1-99999999 --out /nonexistent", "go past 2200"},
      {"--headless --script /dev/zero", "/dev/zero: the script is larger than 16 MiB; refused"},
  };
  for (const auto& [arguments, message] : cases) {
    const testkit::ProgramRun run = testkit::runProgram(env + voltrane(arguments));
    EXPECT_NE(run.status, 0) << arguments;
    EXPECT_NE(run.output.find(message), std::string::npos) << arguments << ": " << run.output;
    EXPECT_LT(run.output.size(), 400u) << arguments << ": " << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(home / ".local")) << "no save was made in the home folder";
}

// A copy of the game's assets with one file changed by `change`.
void changedAssets(const std::filesystem::path& to, const std::string& file,
                   const std::function<std::string(std::string)>& change) {
  std::filesystem::copy(VT_ASSET_DIR, to, std::filesystem::copy_options::recursive);
  std::string text;
  if (std::ifstream in(to / file, std::ios::binary); in) {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string changed = change(text);
  if (changed == "<gone>") {
    std::filesystem::remove(to / file);
  } else if (changed == "<zero>") {
    std::filesystem::remove(to / file);
    std::filesystem::create_symlink("/dev/zero", to / file);
  } else {
    std::ofstream(to / file, std::ios::binary | std::ios::trunc) << changed;
  }
}

// Replaces the first match only. If the design data changes so that the text is no longer found,
// the test fails here and names it, where it would otherwise run on unchanged assets.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A mistake in the design data stops start-up at once, saying where and what; it never hangs,
// runs out of memory or plays on with a game that cannot end.
TEST(HostileInput, BadDesignDataStopsStartUpNamingFileAndProblem) {
  struct Case {
    const char* file;
    std::function<std::string(std::string)> change;
    const char* message;
  };
  const Case cases[] = {
      {"tables/levels.tsv", [](std::string t) { return replacedOnce(t, "\n2\t6\t2\t", "\n2\t6\t100000\t"); },
       "levels.tsv:3: field 3 (playerNumber) is 100000; it must be from 0 to 16"},
      {"tables/levels.tsv", [](std::string t) { return replacedOnce(t, "\n1\t6\t", "\n1\t0\t"); },
       "levels.tsv:2: field 2 (ballNumber) is 0; it must be from 1 to 20"},
      {"tables/skins.tsv", [](std::string t) { return t.substr(0, t.find('\n') + 1); },
       "the skin catalogue holds no skin"},
      {"tables/skins.tsv", [](std::string) { return std::string("<gone>"); }, "the skin catalogue holds no skin"},
      {"scene.toml", [](std::string t) { return replacedOnce(t, "ballForce = 40.0", "ballForce = nan"); },
       "must be a number above 0 and at most 100000 (found nan)"},
      {"scene.toml", [](std::string t) { return replacedOnce(t, "ballForce = 40.0", "ballForce = 1e300"); },
       "(found 1e+300)"},
      {"tables/skins.tsv", [](std::string t) { return replacedOnce(t, "Blaze\t500\t", "Blaze\t-500\t"); },
       "skins.tsv:3: column 13: field 3 (unlockCost) is -500; it must be from 0 to 10000000"},
      {"tables/skins.tsv", [](std::string t) { return replacedOnce(t, "Blaze\t500\t10\t", "Blaze\t500\t-10\t"); },
       "skins.tsv:3: column 17: field 4 (item01) is -10; it must be from 1 to 100000"},
      {"tables/skins.tsv", [](std::string t) { return replacedOnce(t, "Ocean\tOcean\t", "Blaze\tOcean\t"); },
       "skins.tsv:4: column 1: field 1 (skinID) \"Blaze\" is the skinID of skin 2 already"},
      {"tables/box.tsv", [](std::string t) { return replacedOnce(t, "icon_Coin_300\t300\t", "icon_Coin_300\t2147483647\t"); },
       "box.tsv:6: column 22: field 5 (number) is 2147483647; it must be from 0 to 100000"},
      {"tables/box.tsv", [](std::string) { return std::string("<gone>"); }, "scene.toml: [box] table: cannot read"},
      {"tables/skins.tsv", [](std::string) { return std::string("<zero>"); }, "skins.tsv is larger than 16 MiB; refused"},
      {"tables/strings.tsv", [](std::string) { return std::string("<zero>"); }, "strings.tsv: is larger than 16 MiB"},
      {"models/Classic_01.toml", [](std::string t) { return replacedOnce(t, "size = [0.3795,", "size = [1e38,"); },
       "(found 1e+38)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    testkit::TempDir dir;
    changedAssets(dir / "assets", c.file, c.change);
    const testkit::ProgramRun run = testkit::runProgram("VOLTRANE_ASSETS=" + (dir / "assets").string() + " timeout 60 " +
                                                        voltrane("--headless --seconds 5 --data-dir " +
                                                                 (dir / "data").string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

// Binary mode makes the comparison cover each byte. A file that cannot be opened gives an empty
// text, which does not match the 4096 bytes expected.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// dump and get only look: a save they cannot read stays as it is, and they say so.
TEST(HostileInput, InspectingASaveThatCannotBeReadSaysSoAndTouchesNothing) {
  testkit::TempDir dir;
  const std::filesystem::path save = dir / Store::kSaveFileName;
  const std::string data = " --data-dir " + dir.path().string();
  // One byte repeated 4096 times lacks the header of an SQLite database, so the file cannot be
  // read as one.
  std::ofstream(save, std::ios::binary) << std::string(4096, '\x5a');
  for (const char* command : {"prefs dump", "prefs get Coins"}) {
    const testkit::ProgramRun run = testkit::runProgram(voltrane(command + data));
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.output.find("cannot read the save " + save.string()), std::string::npos) << run.output;
  }
  EXPECT_EQ(fileBytes(save), std::string(4096, '\x5a'));
  // The one entry is the save itself; a journal beside it or a copy moved aside would raise the
  // count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing moved or made";

  // A save held by another process cannot be read either: that is not "no saved value".
  std::filesystem::remove(save);
  // The unnamed store is gone at the end of this statement, so it does not hold the file when the
  // lock is taken below.
  Store::open(save)->setInt("Coins", 40);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &holder), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once, not at the first write, so the program started next
  // finds the save already held.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Runs as a separate process while the lock is held. The result is kept and judged after the
  // lock is released.
  const testkit::ProgramRun locked = testkit::runProgram(voltrane("prefs get Coins" + data));
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(locked.status, 1) << locked.output;
  // A key never written is reported as a default; that word here would pass off a failed read as a
  // missing value.
  EXPECT_EQ(locked.output.find("default"), std::string::npos) << locked.output;

  // The same command works once the lock is gone, so the lock caused the refusal and the stored 40
  // was not lost.
  const testkit::ProgramRun readable = testkit::runProgram(voltrane("prefs get Coins" + data));
  EXPECT_EQ(readable.output, "int\t40\n");
  // Dumping from a folder that does not exist is no error: there is nothing to list, and the
  // folder must not appear.
  EXPECT_EQ(testkit::runProgram(voltrane("prefs dump --data-dir " + (dir / "none").string())).status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "none")) << "a missing save is not made by a look";
}

}  // namespace
}  // namespace vt::app
