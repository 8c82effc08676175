/*
 * Checks when changes to a store reach its SQLite file and what survives a reopen, a killed
 * process or a failed write. Writes go to memory first and reach the file by an explicit flush, by
 * a tick once a second has passed, or when the store is destroyed. The tests look at the disk by
 * opening a second store on the same path, often while the first is still open. Time is passed in
 * through tick, so the timer tests need no waiting.
 */
#include "platform/base/log.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vt {
namespace {

class StorePersistence : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  std::unique_ptr<Store> open() { return Store::open(file_); }
  // What a fresh process would find on disk right now.
  bool onDisk(std::string_view key) { return open()->has(key); }

  testkit::TempDir dir_;
  // Built from dir_, so it must stay declared after it. The two nested folders do not exist at
  // first, which makes open create them.
  std::filesystem::path file_ = dir_ / "nested" / "dir" / Store::kSaveFileName;
};

TEST_F(StorePersistence, FlushReachesTheFileWhileTheStoreIsStillOpen) {
  auto store = open();
  ASSERT_TRUE(store->isPersistent());
  EXPECT_TRUE(std::filesystem::exists(file_)) << "parent dirs and file are created";
  store->setInt("Coins", 120);
  store->setString("userlanguage", "English");
  EXPECT_FALSE(onDisk("Coins")) << "writes stay in memory until a flush";

  // The reader is opened after the flush, because a store opened earlier could hold the old state
  // in its own memory.
  store->flush();
  auto reader = open();
  EXPECT_EQ(reader->getInt("Coins", 0), 120);
  EXPECT_EQ(reader->getString("userlanguage", "null"), "English");

  store->setInt("Coins", 80);
  store->flush();
  EXPECT_EQ(open()->getInt("Coins", 0), 80) << "an update replaces the stored row";
}

TEST_F(StorePersistence, DeletionsAndRemoveAllSurviveReopening) {
  {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setString("c", "three");
    store->flush();
    // The flush before this put b in the file, so the next one has to delete a stored row and not
    // just drop a pending write.
    store->remove("b");
    store->flush();
  }
  {
    auto store = open();
    EXPECT_TRUE(store->has("a"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_EQ(store->getString("c", ""), "three");

    // The clearing and the new write go out in one flush. The old rows must go while the key
    // written afterwards stays.
    store->removeAll();
    store->setInt("after", 4);
    store->flush();
  }
  const auto entries = open()->entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, "after");
  EXPECT_EQ(entries[0].intValue, 4);
}

TEST_F(StorePersistence, DestroyingTheStoreFlushesWhatIsLeft) {
  {
    auto store = open();
    store->setInt("kept", 1);
  }
  EXPECT_TRUE(onDisk("kept"));
}

TEST_F(StorePersistence, KeysWithQuotesAndSemicolonsRoundTrip) {
  const std::string keys[] = {
      "it's",
      "\"double\"",
      "a;b;c",
      "x'); DROP TABLE entries; --",
      "?1 :name @p $q",
      "caf\xC3\xA9 \xE2\x9A\xBD",
  };
  {
    auto store = open();
    // The value carries a quote and a comment mark too, so both columns are tested with text that
    // would break SQL built by joining strings.
    for (const auto& key : keys) store->setString(key, key + "'; --");
    store->setInt("plain", 1);
    store->flush();
    store->remove(keys[0]);
    store->flush();
  }
  auto store = open();
  EXPECT_FALSE(store->has(keys[0]));
  for (std::size_t i = 1; i < std::size(keys); ++i) {
    EXPECT_EQ(store->getString(keys[i], "missing"), keys[i] + "'; --") << keys[i];
  }
  EXPECT_EQ(store->getInt("plain", 0), 1);
  // Six keys less the removed one plus "plain" makes six again.
  EXPECT_EQ(store->entries().size(), std::size(keys));
}

TEST_F(StorePersistence, AutoFlushFiresAboutOneSecondAfterTheFirstUnflushedWrite) {
  auto store = open();
  const double start = 10.0;
  // Turns a frame number into seconds at 60 frames a second: frame 30 is 10.5 and frame 60 is
  // 11.0.
  const auto at = [&](int frame) { return start + frame / 60.0; };
  store->tick(at(0));
  store->setInt("first", 1);
  for (int frame = 1; frame <= 30; ++frame) store->tick(at(frame));
  store->setInt("second", 2);  // later writes ride on the running timer
  // Frame 59 is about 10.98, just under a second after the first write, which came after the tick
  // at 10.0.
  for (int frame = 31; frame <= 59; ++frame) store->tick(at(frame));
  EXPECT_FALSE(onDisk("first")) << "flushed before a second had passed";

  store->tick(at(60));
  EXPECT_TRUE(onDisk("first"));
  EXPECT_TRUE(onDisk("second"));
  EXPECT_FALSE(store->hasUnflushedChanges());

  // With nothing pending the timer is off; the next write starts it again.
  for (int frame = 61; frame <= 200; ++frame) store->tick(at(frame));
  // The last tick was frame 200, so the second runs out at frame 260. A timer left running from
  // the first write would have flushed earlier.
  store->setInt("third", 3);
  for (int frame = 201; frame <= 259; ++frame) store->tick(at(frame));
  EXPECT_FALSE(onDisk("third"));
  store->tick(at(260));
  EXPECT_TRUE(onDisk("third"));
}

TEST_F(StorePersistence, AutoFlushTimerStartsAtTheFirstTickWhenWrittenBeforeAnyTick) {
  auto store = open();
  store->setInt("early", 1);
  // The store has no time to count from until this tick, so the second runs from 5.0 to 6.0, not
  // from zero.
  store->tick(5.0);
  store->tick(5.9);
  EXPECT_FALSE(onDisk("early"));
  store->tick(6.0);
  EXPECT_TRUE(onDisk("early"));
}

// The child writes A, flushes, writes B and dies without flushing: A must be on disk, B lost,
// and the file must still open cleanly.
TEST_F(StorePersistence, ProcessDyingBeforeAFlushLosesOnlyTheUnflushedWrite) {
  for (const bool killHard : {false, true}) {
    SCOPED_TRACE(killHard ? "SIGKILL" : "_exit");
    // Clears the save of the first round, whose stored A would otherwise let the second pass
    // without a working flush.
    std::filesystem::remove_all(file_.parent_path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = Store::open(file_);
      store->setInt("A", 1);
      store->flush();
      store->setInt("B", 2);
      if (killHard) raise(SIGKILL);
      // Ends the process without running the destructor of the store, which would flush B.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killHard) {
      // Makes sure the child died in the way this round is about and did not get past raise.
      ASSERT_TRUE(WIFSIGNALED(status));
    } else {
      ASSERT_TRUE(WIFEXITED(status));
    }

    log::Capture capture;
    auto store = open();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->getInt("A", 0), 1);
    EXPECT_FALSE(store->has("B"));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  }
}

// Another connection holding the write lock stands in for a locked or full disk.
TEST_F(StorePersistence, FailedFlushKeepsChangesForTheNextTry) {
  auto store = open();
  store->setInt("Coins", 10);
  store->flush();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, without waiting for a first write, so the flushes below cannot
  // start their own.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  log::Capture capture;
  store->setInt("Coins", 20);
  store->remove("missing");
  store->setString("new", "n");
  EXPECT_NO_THROW(store->flush());
  // The second try fails like the first but adds no log line. Both are counted in the success
  // message checked further down.
  EXPECT_NO_THROW(store->flush());
  EXPECT_TRUE(store->hasUnflushedChanges());
  EXPECT_EQ(capture.count("failed"), 1u) << "a lasting failure is logged once";
  EXPECT_EQ(store->getInt("Coins", 0), 20) << "the map stays the truth";

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Nothing was written to the store since the failures, so this flush can succeed only with the
  // changes it kept.
  store->flush();
  EXPECT_FALSE(store->hasUnflushedChanges());
  EXPECT_TRUE(capture.contains("succeeded after 2 failed tries"));
  auto reader = open();
  EXPECT_EQ(reader->getInt("Coins", 0), 20);
  EXPECT_EQ(reader->getString("new", ""), "n");
}

}  // namespace
}  // namespace vt
