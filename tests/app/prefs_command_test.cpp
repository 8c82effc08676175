// `prefs set` and `prefs get`: values checked against the key table before they reach the save,
// defaults shown for keys never written, unknown keys refused with the list of known ones.
#include "app/prefs_command.hpp"
#include "core/saved_keys.hpp"
#include "platform/base/log.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <sys/wait.h>
#include <sstream>
#include <string>

namespace vt::app {
namespace {

// Tests reading and writing single saved values on two levels. The fixture calls setPref and
// getPref in this process on a save in a temporary folder and catches their text in string
// streams; PrefsProgram runs the built binary through a shell, which covers the parsing of
// arguments too. What set did is judged by opening the save again, not by its own report. The skin
// catalogue in the assets decides which skin keys are known, so its lookup has a test of its own.
class PrefsCommand : public ::testing::Test {
 protected:
  PrefsCommand() { log::setStdoutEnabled(false); }
  ~PrefsCommand() override { log::setStdoutEnabled(true); }

  // Only err is emptied, since setPref is given no other stream; out keeps the text of the last
  // get.
  int set(const std::string& key, const std::string& value) {
    err.str("");
    return setPref(dir.path(), VT_ASSET_DIR, key, value, err);
  }
  int get(const std::string& key) {
    out.str("");
    err.str("");
    return getPref(dir.path(), VT_ASSET_DIR, key, out, err);
  }
  // Opens the file anew, so a check sees what was stored and not what a command held in memory.
  // The caller owns the store and drops it before the next command uses the same save.
  std::unique_ptr<Store> reopen() const { return Store::open(dir / Store::kSaveFileName); }

  testkit::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(PrefsCommand, SetStoresValuesOfTheKeysTypeAndRange) {
  struct Case {
    const char* key;
    const char* value;
    bool isInt;
    int intValue;
  };
  // Several values sit on the edge of their range: the largest int for LEVEL_PLAYED, -1 for
  // LevelPuzzleID, 3 for Classic_Level. All cases share one save, so each is written beside the
  // earlier ones.
  const Case cases[] = {
      {"Sound", "0", true, 0},
      {"LEVEL_PLAYED", "2147483647", true, 2147483647},
      {"LevelPuzzleID", "-1", true, -1},
      {"missionRLv6", "4", true, 4},
      {"SkinTheme", "1", true, 1},
      {"Classic_Level", "3", true, 3},
      {"Blaze_Item", "40", true, 40},
      {"userlanguage", "German", false, 0},
      {"daily_reward_time", "12_24", false, 0},
      {"daily_reward_day", "", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set(c.key, c.value), 0) << c.key << ": " << err.str();
    EXPECT_EQ(err.str(), "") << c.key;
    const auto store = reopen();
    ASSERT_TRUE(store->has(c.key)) << c.key << " was not written to the file";
    if (c.isInt) {
      // The fallbacks -7 and "?" are values that no case stores, so a value saved under the wrong
      // type cannot pass by chance.
      EXPECT_EQ(store->getInt(c.key, -7), c.intValue) << c.key;
    } else {
      EXPECT_EQ(store->getString(c.key, "?"), c.value) << c.key;
    }
  }
  // A new value replaces the old one, whatever its type was.
  Store::open(dir / Store::kSaveFileName)->setString("Coins", "lots");
  EXPECT_EQ(set("Coins", "5"), 0);
  EXPECT_EQ(reopen()->getInt("Coins", 0), 5);
}

TEST_F(PrefsCommand, SetRefusesWhatTheKeyDoesNotTakeAndWritesNothing) {
  struct Case {
    const char* key;
    const char* value;
    const char* expected;
  };
  // Large numbers must be refused before they are narrowed: 4294967296 is 2 to the 32nd and would
  // become 0 in 32 bits, a valid coin count. Blanks, a plus sign and hex are refused although
  // common number parsers take them. Where the expected text ends in "to ", the upper limit is
  // left open.
  const Case cases[] = {
      {"Sound", "abc", "0 or 1"},
      {"Sound", "1.5", "0 or 1"},
      {"Sound", "2", "0 or 1"},
      {"Sound", "", "0 or 1"},
      {"Sound", " 1", "0 or 1"},
      {"Sound", "1 ", "0 or 1"},
      {"Sound", "+1", "0 or 1"},
      {"Sound", "0x1", "0 or 1"},
      {"Coins", "4294967296", "an int >= 0"},
      {"Coins", "2147483648", "an int >= 0"},
      {"Coins", "-1", "an int >= 0"},
      {"LEVEL_PLAYED", "0", "an int >= 1"},
      {"PuzzleID", "-2", "an int from -1 to "},
      {"LevelPuzzleID", "-2147483649", "an int from -1 to "},
      {"SkinTheme", "-1", "an int from 0 to "},
      {"SkinTheme", "1000", "an int from 0 to "},
      {"missionLv1", "6", "an int from 0 to 5"},
      {"GoalPoint", "0", "an int >= 1"},
      {"Classic_Level", "4", "an int from 0 to 3"},
      {"missionNum0", "1e3", "an int from 0 to 2147483646"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set(c.key, c.value), 1) << c.key << " took \"" << c.value << '"';
    EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(std::string("\"") + c.value + "\""), std::string::npos) << err.str();
  }
  // One look at the end covers all cases, since they share the save and a single stored value
  // would show.
  EXPECT_TRUE(reopen()->entries().empty()) << "a refused value reached the save";
}

TEST_F(PrefsCommand, UnknownKeysAreRefusedWithTheKnownOnes) {
  // Near misses: "coins" differs only in case, missionNum7 is one past the family's last number,
  // Nobody is not a skin in the catalogue, and Sound2 begins with a known key.
  for (const char* key : {"coins", "missionNum7", "Nobody_Level", "Sound2"}) {
    for (const bool setting : {true, false}) {
      EXPECT_EQ(setting ? set(key, "1") : get(key), 1) << key;
      const std::string list = err.str();
      EXPECT_NE(list.find(std::string("unknown key \"") + key + "\""), std::string::npos) << list;
      // Every fixed key, each family as a pattern, and the catalogue's skin IDs.
      for (const keys::SavedKey& k : keys::AllKeys()) {
        // The names come from the key table, so a new key is covered without a change here. The
        // blanks on both sides stop a short name from matching inside a longer one, as LEVEL would
        // inside LEVEL_PLAYED.
        EXPECT_NE(list.find("  " + std::string(k.name) + "  "), std::string::npos) << k.name << " missing:\n" << list;
      }
      for (const char* pattern : {"missionNum0..6", "missionLv0..6", "missionRLv0..6", "<skinID>_Level",
                                  "<skinID>_Item", "Classic", "Blaze"}) {
        EXPECT_NE(list.find(pattern), std::string::npos) << pattern << " missing:\n" << list;
      }
      EXPECT_EQ(out.str(), "");
    }
  }
  EXPECT_TRUE(reopen()->entries().empty());
}

TEST_F(PrefsCommand, GetShowsTheStoredValueOrTheDefaultMarkedAsSuch) {
  struct Case {
    const char* key;
    const char* fresh;
  };
  // Three outcomes for a key never written: a default, an empty default, and no default at all,
  // shown as "-" with what the game writes first. None of them is an error, so get returns 0
  // throughout.
  const Case cases[] = {
      {"LEVEL_PLAYED", "int\t1\t(default, never written)\n"},
      {"Sound", "int\t1\t(default, never written)\n"},
      {"GoalPoint", "int\t100\t(default, never written)\n"},
      {"missionLv2", "int\t0\t(default, never written)\n"},
      {"Classic_Level", "int\t0\t(default, never written)\n"},
      {"userlanguage", "string\tnull\t(default, never written)\n"},
      {"daily_reward_day", "string\t\t(default, never written)\n"},
      {"LEVEL", "int\t-\t(never written; the game writes 1 before reading it)\n"},
      {"NewDay", "int\t-\t(never written; the game writes 0 before reading it)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(get(c.key), 0) << c.key << ": " << err.str();
    EXPECT_EQ(out.str(), c.fresh);
  }
  EXPECT_TRUE(reopen()->entries().empty()) << "get wrote to the save";

  ASSERT_EQ(set("LEVEL_PLAYED", "7"), 0);
  ASSERT_EQ(set("userlanguage", "Turkish"), 0);
  EXPECT_EQ(get("LEVEL_PLAYED"), 0);
  // Once a value is stored, the note about the default must be gone.
  EXPECT_EQ(out.str(), "int\t7\n");
  EXPECT_EQ(get("userlanguage"), 0);
  EXPECT_EQ(out.str(), "string\tTurkish\n");

  // A value of the wrong type is shown as stored, with what the game makes of it.
  reopen()->setString("Music", "off");
  // A value of the wrong type is still a successful read, so the status stays 0 and the note
  // carries the warning.
  EXPECT_EQ(get("Music"), 0);
  EXPECT_EQ(out.str(), "string\toff\t(the game reads ints here, so it sees the default)\n");
}

// set writes its key and nothing else: rows it cannot read stay for the game to mend, a damaged
// save is refused rather than moved, and no copy is made.
TEST_F(PrefsCommand, SetTouchesNothingButItsKey) {
  {
    // Closed at the end of the block, before a raw connection edits the same file.
    auto store = reopen();
    store->setInt("Coins", 1);
    store->setInt("LEVEL_PLAYED", 9);
  }
  const std::filesystem::path save = dir / Store::kSaveFileName;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  // Raw SQL puts text into the int column, which the store's typed setters would not do. The count
  // of bad rows further down also proves that this update took effect.
  sqlite3_exec(db, "UPDATE entries SET int_value = 'x' WHERE key = 'LEVEL_PLAYED'", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(set("Coins", "5"), 0) << err.str();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no copy, no companion left";
  // inspect reports readable values and bad rows apart, so one read shows both the new Coins and
  // the untouched damage.
  const SaveFile::OpenResult read = SaveFile::inspect(save);
  EXPECT_EQ(read.badRows.size(), 1u) << "the row the game mends is still there";
  // A missing key or a value that is not an int throws here and fails the test.
  EXPECT_EQ(std::get<int>(read.values.at("Coins")), 5);

  // Overwrites the whole database, so now the file itself is unreadable and not just one row.
  std::ofstream(save, std::ios::binary | std::ios::trunc) << std::string(4096, 'z');
  EXPECT_EQ(set("Coins", "6"), 1);
  EXPECT_NE(err.str().find("cannot write the save"), std::string::npos) << err.str();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "the damaged save stays put";
}

TEST(PrefsCatalogue, SkinIDsComeFromTheGamesCatalogue) {
  // This test does not use the fixture, so it silences the log itself, and only around the lookup.
  log::setStdoutEnabled(false);
  const auto ids = CatalogueSkinIDs(VT_ASSET_DIR);
  log::setStdoutEnabled(true);
  // Ends the test on a short list, before the indexing below could run past its end.
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids[0], "Classic");
  EXPECT_EQ(ids[1], "Blaze");
}

// The program's own command line: the value reaches the parser as typed, negative numbers included.
std::pair<int, std::string> runVoltrane(const std::string& arguments) {
  // The shell folds stderr into stdout, so one pipe carries both results and messages.
  const std::string command = std::string(VT_BINARY_DIR) + "/src/voltrane " + arguments + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, output};
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not an exit code; on Linux an exit with 1 arrives as 256. An end
  // that is not a normal exit becomes -1, which no test expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Whole outputs are compared, so a stray log line would fail the test. The value -1 must reach the
// command as a value and not be taken for an option.
TEST(PrefsProgram, SetThenGetThroughTheCommandLine) {
  testkit::TempDir dir;
  const std::string data = " --data-dir " + dir.path().string();
  EXPECT_EQ(runVoltrane("prefs set PuzzleID -1" + data), std::make_pair(0, std::string()));
  EXPECT_EQ(runVoltrane("prefs get PuzzleID" + data), std::make_pair(0, std::string("int\t-1\n")));
  EXPECT_EQ(runVoltrane("prefs get Coins" + data),
            std::make_pair(0, std::string("int\t0\t(default, never written)\n")));
  const auto [refused, message] = runVoltrane("prefs set Music 1.5" + data);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(message, "Music takes 0 or 1; \"1.5\" is not one\n");
  // PuzzleID is the only row: neither asking for Coins nor the refused Music left one behind.
  EXPECT_EQ(runVoltrane("prefs dump" + data), std::make_pair(0, std::string("PuzzleID\tint\t-1\n")));
}

}  // namespace
}  // namespace vt::app
