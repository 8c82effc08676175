/*
 * Checks what a store does with a save file that is damaged, partly unreadable, altered by others
 * or not writable. Helpers write a good save through the store, then spoil it with raw bytes or
 * direct SQL before it is opened again. A file that is no usable save is moved aside whole; one
 * with bad rows or foreign objects is mended in place and a copy of its earlier state is kept. A
 * path that cannot be used or written leads to a store in memory. The last test covers the
 * inspection that reports such problems without changing the file.
 */
#include "platform/base/log.hpp"
#include "platform/base/random.hpp"
#include "platform/store/damaged_file.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"
#include "testkit/unprivileged.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vt {
namespace {

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeRandomBytes(const std::filesystem::path& file, std::size_t size, unsigned seed) {
  Random random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.range(0, 256));
  // The stream is a temporary, so the file is complete and closed when this statement ends and the
  // caller may open it.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a connection of its own, past all checks of the store. Close the store first, so
// that its data is flushed. A failed ASSERT leaves this helper but not the calling test.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The save is written when the store is destroyed at the end. The 300 values of 40 bytes and their
// keys make 13690 bytes of text, more than the 12288 that the garbled page case needs.
void writeRealSave(const std::filesystem::path& file) {
  auto store = Store::open(file);
  for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
}

std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    const std::string name = item.path().filename().string();
    // SQLite's companion files are skipped, so a damaged save that was moved together with its wal
    // still counts as one copy.
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(item.path());
    }
  }
  return found;
}

// One way to spoil a save. The function gets the path of the save and must leave the damaged file
// there.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

const Damage kDamages[] = {
    {"random bytes with a stale wal",
     [](const std::filesystem::path& file) {
       // The wal next to it is garbage as well. Left behind under the old name, it would lie
       // beside the fresh save.
       writeRandomBytes(file, 8192, 1);
       writeRandomBytes(file.string() + "-wal", 4096, 2);
     }},
    {"sqlite file with a foreign schema",
     [](const std::filesystem::path& file) {
       // A sound database that is not a save: SQLite opens it without error, so the store has to
       // look at the schema.
       runSql(file, "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO players VALUES (1, 'x');");
     }},
    {"save of an unknown format version",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       // The number lives in the file header and SQLite does not interpret it. The rows stay
       // readable, yet the version alone must get the file refused.
       runSql(file, "PRAGMA user_version = 99;");
     }},
    {"save whose table is a view",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       // Selecting from entries still works through the view, so a check that merely tries to read
       // rows would not notice.
       runSql(file, "ALTER TABLE entries RENAME TO kept; CREATE VIEW entries AS SELECT * FROM kept;");
     }},
    {"save with a garbled table page",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       std::string bytes = readBytes(file);
       // Guards the fill below, which writes up to byte 12287.
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // The first 4096 bytes, with SQLite's file header, stay whole. The file still looks like a
       // database and the damage shows only when later pages are read.
       std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
       std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
     }},
};

class StoreRecovery : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  testkit::TempDir dir_;
  // Lies directly in dir_, so copies put beside the save are found by listing that folder.
  std::filesystem::path file_ = dir_ / Store::kSaveFileName;
};

TEST_F(StoreRecovery, DamagedFileIsMovedAsideAndTheStoreStartsFresh) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Without this, copies from the case before would be counted below.
    for (const auto& item : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(item.path());
    damage.make(file_);
    // Read before the store opens the file, since opening moves it away.
    const std::string original = readBytes(file_);

    log::Capture capture;
    auto store = Store::open(file_);
    ASSERT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->entries().empty());

    const auto copies = damagedCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(capture.contains("moved it to " + copies[0].string())) << capture.lines().front();
    EXPECT_TRUE(readBytes(copies[0]) == original) << "the damaged file is kept as it was";

    // The fresh save works and reopens without complaint.
    store->setInt("LEVEL_PLAYED", 3);
    store->flush();
    // Flushes and closes the store, so the reopening below reads from the file.
    store.reset();
    // Drops the messages about the damage, so the last check sees just those of the second launch.
    capture.clear();
    EXPECT_EQ(Store::open(file_)->getInt("LEVEL_PLAYED", 1), 3);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  }
}

TEST_F(StoreRecovery, EachDamagedFileKeepsItsOwnName) {
  // The rounds can fall within one second, where the time in the name is the same and the added
  // counter has to keep the copies apart.
  for (unsigned seed = 1; seed <= 3; ++seed) {
    writeRandomBytes(file_, 4096, seed);
    Store::open(file_).reset();
    std::filesystem::remove(file_);
  }
  EXPECT_EQ(damagedCopies(dir_.path()).size(), 3u);
}

TEST(DamagedPath, NamesTheTimeAndCountsUpWhileTaken) {
  testkit::TempDir dir;
  const auto file = dir / "save.db";
  // A fixed time gives the same base name at each call, so the counter can be tested without a
  // race against the clock.
  const std::time_t when = 1700000000;
  const auto first = damagedPathFor(file, when);
  EXPECT_EQ(first.parent_path(), dir.path());
  EXPECT_TRUE(std::regex_match(first.filename().string(), std::regex(R"(save\.db\.damaged-\d{8}-\d{6})")))
      << first;

  // Creating the file takes the name. The next call must find it on disk and go on to -2, then to
  // -3.
  std::ofstream(first) << "x";
  EXPECT_EQ(damagedPathFor(file, when), first.string() + "-2");
  std::ofstream(first.string() + "-2") << "x";
  EXPECT_EQ(damagedPathFor(file, when), first.string() + "-3");
}

// A path the store cannot use at all is left alone: nothing there is damaged.
TEST_F(StoreRecovery, UnusablePathFallsBackToMemoryAndTouchesNothing) {
  // A directory at the path of the save cannot be opened as a database, but it is not a damaged
  // save either and must not be moved.
  std::filesystem::create_directories(file_);
  log::Capture capture;
  auto store = Store::open(file_);
  EXPECT_FALSE(store->isPersistent());
  EXPECT_TRUE(capture.contains("cannot use " + file_.string()));
  EXPECT_TRUE(std::filesystem::is_directory(file_));
  EXPECT_TRUE(damagedCopies(dir_.path()).empty());

  store->setInt("Coins", 5);
  store->flush();
  // A flush without a file behind it must not lose the value.
  EXPECT_EQ(store->getInt("Coins", 0), 5);
}

// Every key but the bad row stays; the file is mended, a copy of it as it was is kept aside.
struct BadRow {
  const char* name;
  // Runs on a save with three keys and spoils the one named bad.
  const char* sql;
};

const BadRow kBadRows[] = {
    {"text in an int", "UPDATE entries SET int_value = 'abc' WHERE key = 'bad';"},
    {"float in an int", "UPDATE entries SET int_value = 2.5 WHERE key = 'bad';"},
    {"int outside 32 bits", "UPDATE entries SET int_value = 4294967296 WHERE key = 'bad';"},
    {"int below 32 bits", "UPDATE entries SET int_value = -2147483649 WHERE key = 'bad';"},
    {"type flag out of its check",
     "PRAGMA ignore_check_constraints = 1; UPDATE entries SET is_int = 5 WHERE key = 'bad';"},
    {"blob for a string", "UPDATE entries SET is_int = 0, string_value = x'00ff' WHERE key = 'bad';"},
    {"blob key", "UPDATE entries SET key = x'626164' WHERE key = 'bad';"},
};

// Collects the first column of each result row. Being a set, it ignores row order and merges equal
// rows; NULL becomes the text "NULL".
std::set<std::string> tableRows(const std::filesystem::path& file, const char* sql) {
  std::set<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(
      db, sql,
      [](void* out, int, char** values, char**) {
        // The callback has to be a plain function pointer, so the lambda captures nothing and gets
        // the set through the void pointer.
        static_cast<std::set<std::string>*>(out)->insert(values[0] ? values[0] : "NULL");
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

TEST_F(StoreRecovery, BadRowsAreLeftOutAndEveryOtherKeyKept) {
  for (const BadRow& bad : kBadRows) {
    SCOPED_TRACE(bad.name);
    for (const auto& item : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(item.path());
    {
      // The scope ends before the SQL below runs, so all three keys are on disk by then.
      auto store = Store::open(file_);
      store->setInt("LEVEL_PLAYED", 42);
      store->setString("userlanguage", "French");
      store->setInt("bad", 7);
    }
    runSql(file_, bad.sql);

    log::Capture capture;
    auto store = Store::open(file_);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->getInt("LEVEL_PLAYED", 1), 42);
    EXPECT_EQ(store->getString("userlanguage", "null"), "French");
    EXPECT_FALSE(store->has("bad"));
    // Two of the three keys are left; the bad one is gone rather than replaced by a default.
    EXPECT_EQ(store->entries().size(), 2u);
    const auto copies = damagedCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(capture.contains("left out 1 unreadable rows")) << capture.lines().front();
    EXPECT_TRUE(capture.contains("kept as " + copies[0].string()));
    EXPECT_EQ(tableRows(copies[0], "SELECT count(*) FROM entries"), std::set<std::string>{"3"})
        << "the copy holds the bad row too";

    // Mended once: the next launch reads it without a word, and writes reach it.
    store->setInt("Coins", 5);
    // Writes Coins to the mended file. The reopened store then has the two kept keys and this one,
    // three in all.
    store.reset();
    capture.clear();
    auto reopened = Store::open(file_);
    EXPECT_EQ(reopened->entries().size(), 3u);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  }
}

// Objects of others in the file could change it behind the game's back: they go, the data stays.
TEST_F(StoreRecovery, SchemaObjectsTheGameDidNotCreateAreRemoved) {
  {
    auto store = Store::open(file_);
    for (int i = 0; i < 5; ++i) store->setInt("key" + std::to_string(i), i);
  }
  // The first trigger would empty the table at an update and the second would refuse inserts. The
  // quote in its name must be doubled again in the statement that drops it. The index extra_x goes
  // along with its table, while by_value sits on the game's own table and has to be dropped by
  // itself.
  runSql(file_,
         "CREATE TRIGGER wipe AFTER UPDATE ON entries BEGIN DELETE FROM entries; END;"
         "CREATE TRIGGER \"odd \"\"name\" BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"
         "CREATE VIEW peek AS SELECT key FROM entries;"
         "CREATE TABLE extra (x); CREATE INDEX extra_x ON extra (x); CREATE INDEX by_value ON entries (int_value);");

  log::Capture capture;
  auto store = Store::open(file_);
  ASSERT_TRUE(store->isPersistent());
  EXPECT_EQ(store->entries().size(), 5u);
  EXPECT_TRUE(capture.contains("removed what the game did not create"));
  // Changing a stored key and adding a new one would set off the two triggers if they were still
  // there.
  store->setInt("key1", 100);
  store->setInt("key9", 9);
  store->flush();
  EXPECT_FALSE(store->hasUnflushedChanges());
  store.reset();

  EXPECT_EQ(tableRows(file_, "SELECT type || ' ' || name FROM sqlite_master"),
            std::set<std::string>{"table entries"});
  // Five keys at the start plus key9; key1 was only changed.
  EXPECT_EQ(Store::open(file_)->entries().size(), 6u);
  const auto copies = damagedCopies(dir_.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(tableRows(copies[0], "SELECT name FROM sqlite_master WHERE type = 'trigger'"),
            (std::set<std::string>{"wipe", "odd \"name"}));
}

// What the game reads of a save it cannot write is still the player's progress.
TEST_F(StoreRecovery, SaveThatCannotBeWrittenIsReadAndPlayedOnInMemory) {
  {
    auto store = Store::open(file_);
    store->setInt("LEVEL_PLAYED", 17);
    store->setInt("Coins", 250);
  }
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
  for (const bool folderReadOnly : {false, true}) {
    SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
    using std::filesystem::perms;
    std::filesystem::permissions(file_, perms::owner_read | perms::group_read | perms::others_read);
    // Here the file itself may be written but its folder may not. SQLite has to create a journal
    // or wal beside the file, so writing still fails.
    if (folderReadOnly) {
      std::filesystem::permissions(file_, perms::all);
      std::filesystem::permissions(dir_.path(), perms::owner_read | perms::owner_exec | perms::group_read |
                                                    perms::group_exec | perms::others_read | perms::others_exec);
    }
    // Permission bits do not hold back root, so the checks run without privileges. They return the
    // first problem as text, and an empty text means that all of them passed.
    const std::string problem = testkit::runUnprivileged([&]() -> std::string {
      log::Capture capture;
      auto store = Store::open(file_);
      if (store->isPersistent()) return "the store says it can write";
      if (store->getInt("LEVEL_PLAYED", 1) != 17 || store->getInt("Coins", 0) != 250) return "the keys were lost";
      if (!capture.contains("progress of this session will not be kept")) return "the log does not say so";
      store->setInt("LEVEL_PLAYED", 18);
      if (store->getInt("LEVEL_PLAYED", 1) != 18) return "play does not go on in memory";
      return "";
    });
    EXPECT_EQ(problem, "");
    // Opens up the folder and the file again, for the check below, the next round and the removal
    // of the temporary folder.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file_, std::filesystem::perms::all);
    // The 18 set during the session stayed in memory, so the file still says 17.
    EXPECT_EQ(Store::open(file_)->getInt("LEVEL_PLAYED", 1), 17) << "the file is as it was";
  }
}

TEST_F(StoreRecovery, InspectingReadsWithoutCreatingMovingOrChanging) {
  EXPECT_FALSE(SaveFile::inspect(file_).read);
  EXPECT_FALSE(std::filesystem::exists(file_)) << "a missing save is not created";

  writeRandomBytes(file_, 4096, 3);
  const std::string garbage = readBytes(file_);
  const SaveFile::OpenResult damaged = SaveFile::inspect(file_);
  EXPECT_TRUE(damaged.damaged);
  EXPECT_EQ(readBytes(file_), garbage);
  EXPECT_TRUE(damagedCopies(dir_.path()).empty());

  std::filesystem::remove(file_);
  {
    auto store = Store::open(file_);
    store->setInt("a", 1);
    store->setInt("b", 2);
  }
  // Puts both kinds of trouble into one file, since inspection has to report them side by side and
  // still read the good key.
  runSql(file_, "UPDATE entries SET int_value = 'x' WHERE key = 'b'; CREATE TRIGGER t AFTER DELETE ON entries BEGIN SELECT 1; END;");
  const std::string before = readBytes(file_);
  const SaveFile::OpenResult read = SaveFile::inspect(file_);
  EXPECT_TRUE(read.read);
  EXPECT_EQ(read.values.size(), 1u);
  EXPECT_EQ(read.badRows.size(), 1u);
  // Foreign objects are listed as their type and name.
  EXPECT_EQ(read.foreignObjects, std::vector<std::string>{"trigger t"});
  EXPECT_EQ(readBytes(file_), before);
  // Reading must not leave a companion file behind either.
  EXPECT_FALSE(std::filesystem::exists(file_.string() + "-wal"));
}

}  // namespace
}  // namespace vt
