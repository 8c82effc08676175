#include "platform/base/log.hpp"
#include "platform/base/random.hpp"
#include "platform/store/damaged_file.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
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
  std::ofstream(file, std::ios::binary) << bytes;
}

void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void writeRealSave(const std::filesystem::path& file) {
  auto store = Store::open(file);
  for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
}

std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    const std::string name = item.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(item.path());
    }
  }
  return found;
}

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

const Damage kDamages[] = {
    {"random bytes with a stale wal",
     [](const std::filesystem::path& file) {
       writeRandomBytes(file, 8192, 1);
       writeRandomBytes(file.string() + "-wal", 4096, 2);
     }},
    {"sqlite file with a foreign schema",
     [](const std::filesystem::path& file) {
       runSql(file, "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO players VALUES (1, 'x');");
     }},
    {"save of an unknown format version",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       runSql(file, "PRAGMA user_version = 99;");
     }},
    {"save with a row of the wrong type",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       runSql(file, "PRAGMA ignore_check_constraints = 1; UPDATE entries SET is_int = 5 WHERE key = 'key7';");
     }},
    {"save with a garbled table page",
     [](const std::filesystem::path& file) {
       writeRealSave(file);
       std::string bytes = readBytes(file);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
       std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
     }},
};

class StoreRecovery : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  testkit::TempDir dir_;
  std::filesystem::path file_ = dir_ / Store::kSaveFileName;
};

TEST_F(StoreRecovery, DamagedFileIsMovedAsideAndTheStoreStartsFresh) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    for (const auto& item : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(item.path());
    damage.make(file_);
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
    store.reset();
    capture.clear();
    EXPECT_EQ(Store::open(file_)->getInt("LEVEL_PLAYED", 1), 3);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  }
}

TEST_F(StoreRecovery, EachDamagedFileKeepsItsOwnName) {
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
  const std::time_t when = 1700000000;
  const auto first = damagedPathFor(file, when);
  EXPECT_EQ(first.parent_path(), dir.path());
  EXPECT_TRUE(std::regex_match(first.filename().string(), std::regex(R"(save\.db\.damaged-\d{8}-\d{6})")))
      << first;

  std::ofstream(first) << "x";
  EXPECT_EQ(damagedPathFor(file, when), first.string() + "-2");
  std::ofstream(first.string() + "-2") << "x";
  EXPECT_EQ(damagedPathFor(file, when), first.string() + "-3");
}

// A path the store cannot use at all is left alone: nothing there is damaged.
TEST_F(StoreRecovery, UnusablePathFallsBackToMemoryAndTouchesNothing) {
  std::filesystem::create_directories(file_);
  log::Capture capture;
  auto store = Store::open(file_);
  EXPECT_FALSE(store->isPersistent());
  EXPECT_TRUE(capture.contains("cannot use " + file_.string()));
  EXPECT_TRUE(std::filesystem::is_directory(file_));
  EXPECT_TRUE(damagedCopies(dir_.path()).empty());

  store->setInt("Coins", 5);
  store->flush();
  EXPECT_EQ(store->getInt("Coins", 0), 5);
}

}  // namespace
}  // namespace vt
