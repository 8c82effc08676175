/*
 * Checks the values a store hands back: defaults, type mismatches, sorted listing, tracking of
 * unflushed changes and int ranges. One table of write sequences is played against a store with a
 * file, the same file after reopening, and a store in memory, and the reads must agree. The other
 * tests use a store in memory, except the one on ranges, which needs values that were saved before
 * the ranges were set.
 */
#include "platform/base/log.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace vt {
namespace {

struct ReadCase {
  const char* name;
  // Works on the key "k", which is the one read back. It may write more than once, so that the
  // last write has to win.
  std::function<void(Store&)> write;
  bool present;
  int expectedInt;             // read with default 7
  const char* expectedString;  // read with default "dflt"
};

// No case stores 7 or "dflt", so a read that gives one of them must have used the default. Reading
// with the wrong type gives the default too, with no conversion: an int 42 reads as the string
// "dflt".
const ReadCase kReadCases[] = {
    {"absent", [](Store&) {}, false, 7, "dflt"},
    {"int", [](Store& s) { s.setInt("k", 42); }, true, 42, "dflt"},
    {"string", [](Store& s) { s.setString("k", "hello"); }, true, 7, "hello"},
    {"stored zero is not absent", [](Store& s) { s.setInt("k", 0); }, true, 0, "dflt"},
    {"stored empty string is not absent", [](Store& s) { s.setString("k", ""); }, true, 7, ""},
    {"int min", [](Store& s) { s.setInt("k", INT_MIN); }, true, INT_MIN, "dflt"},
    {"int max", [](Store& s) { s.setInt("k", INT_MAX); }, true, INT_MAX, "dflt"},
    {"int replaced by string", [](Store& s) { s.setInt("k", 3); s.setString("k", "x"); }, true, 7, "x"},
    {"string replaced by int", [](Store& s) { s.setString("k", "x"); s.setInt("k", 3); }, true, 3, "dflt"},
    {"removed", [](Store& s) { s.setInt("k", 3); s.remove("k"); }, false, 7, "dflt"},
    {"removed by removeAll", [](Store& s) { s.setString("k", "x"); s.removeAll(); }, false, 7, "dflt"},
    {"written after removeAll", [](Store& s) { s.setInt("k", 1); s.removeAll(); s.setInt("k", 2); }, true, 2, "dflt"},
};

// Takes the store as const, so the reads have to work without changing it. The trace names the
// case and the place, as the same checks run three times.
void expectReads(const Store& store, const ReadCase& c, const char* where) {
  SCOPED_TRACE(std::string(c.name) + ", " + where);
  EXPECT_EQ(store.has("k"), c.present);
  EXPECT_EQ(store.getInt("k", 7), c.expectedInt);
  EXPECT_EQ(store.getString("k", "dflt"), c.expectedString);
}

// Each case is read from the live map and again from the file after a reopen, so the stored
// type travels through the file too.
TEST(StoreValues, DefaultsAndTypeMismatchLiveAndAfterReopen) {
  log::setStdoutEnabled(false);
  for (const ReadCase& c : kReadCases) {
    testkit::TempDir dir;
    {
      auto store = Store::open(dir / Store::kSaveFileName);
      ASSERT_TRUE(store->isPersistent());
      store->setInt("other", 5);  // an unrelated key must not leak into the reads
      c.write(*store);
      expectReads(*store, c, "live");
      store->flush();
    }
    // The temporary store lives until the call ends, so the reference stays valid throughout.
    expectReads(*Store::open(dir / Store::kSaveFileName), c, "reopened");

    auto memory = Store::inMemory();
    c.write(*memory);
    expectReads(*memory, c, "in memory");
  }
}

TEST(StoreValues, EntriesAreSortedByKeyWithTheirType) {
  auto store = Store::inMemory();
  store->setString("b", "two");
  store->setInt("c", 3);
  store->setInt("a", -1);
  store->remove("c");
  store->setInt("Z", 9);  // upper case sorts first in byte order

  // The removed c is missing and Z, byte 0x5A, comes before a, byte 0x61.
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "Z");
  EXPECT_TRUE(entries[0].isInt);
  EXPECT_EQ(entries[0].intValue, 9);
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].intValue, -1);
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_FALSE(entries[2].isInt);
  EXPECT_EQ(entries[2].stringValue, "two");
}

TEST(StoreValues, WritesAreTrackedUntilFlushed) {
  auto store = Store::inMemory();
  EXPECT_FALSE(store->hasUnflushedChanges());
  // Removing an absent key and clearing an empty store must not count as changes, or a flush would
  // have needless work.
  store->remove("absent");
  store->removeAll();
  EXPECT_FALSE(store->hasUnflushedChanges()) << "nothing changed, nothing to write";
  store->setInt("k", 1);
  EXPECT_TRUE(store->hasUnflushedChanges());
  store->flush();
  EXPECT_FALSE(store->hasUnflushedChanges());
  // The flush before this emptied the list of changes, and an equal value must not fill it again.
  store->setInt("k", 1);
  EXPECT_FALSE(store->hasUnflushedChanges()) << "rewriting the same value";
  // The comparison has to include the type: int 1 and string "1" look the same as text but read
  // back differently.
  store->setString("k", "1");
  EXPECT_TRUE(store->hasUnflushedChanges()) << "same text, other type";
}

// An int outside its key's range never reaches the game: read or stored as the nearest one
// inside or as the value the range names for it, each key logged once however often it is met.
TEST(StoreValues, IntsOutsideTheirKeysRangeAreReadAndStoredInsideIt) {
  testkit::TempDir dir;
  {
    // No ranges are set on this store, so -5 and 7 reach the file unchanged when it is destroyed.
    auto raw = Store::open(dir / Store::kSaveFileName);
    raw->setInt("level", -5);
    raw->setInt("toggle", 7);
    raw->setInt("free", -9);
  }
  log::Capture capture;
  auto store = Store::open(dir / Store::kSaveFileName);
  store->setIntRanges([](std::string_view key) -> std::optional<IntRange> {
    // Without a named value the nearest bound is used, so -5 reads as 1.
    if (key == "level") return IntRange{1, INT_MAX, std::nullopt};
    // The third number is the value that replaces anything outside. A 7 reads as 0, although 1
    // would be nearer.
    if (key == "toggle") return IntRange{0, 1, 0};
    return std::nullopt;
  });
  // Three rounds read both bad keys six times in all, yet the log must hold two messages.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store->getInt("level", 1), 1);
    EXPECT_EQ(store->getInt("toggle", 0), 0) << "what a value outside stands for";
    EXPECT_EQ(store->getInt("free", 0), -9) << "a key without a range keeps any int";
  }
  // The range function gives nothing for this key, and reading it must not add an entry, which
  // would shift the indexes below.
  EXPECT_EQ(store->getInt("absent", -3), -3) << "a default is the caller's";
  EXPECT_EQ(capture.count("is outside"), 2u) << "once per key";
  EXPECT_TRUE(capture.contains("level -5 is outside 1..2147483647; read as 1"));

  store->setInt("toggle", -4);
  // Sorted by key the entries are free, level and toggle, so toggle has index 2.
  EXPECT_EQ(store->entries()[2].key, "toggle");
  EXPECT_EQ(store->entries()[2].intValue, 0) << "stored as the nearest";
  // Storing applies the range as well, so even the smallest int comes back as 1.
  store->setInt("level", INT_MIN);
  EXPECT_EQ(store->getInt("level", 1), 1);
}

}  // namespace
}  // namespace vt
