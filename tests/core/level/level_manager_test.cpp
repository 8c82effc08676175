/*
 * Checks the table of 1200 generated levels, the bounds of access to it and the mapping from a
 * played level number to an entry. Creating a LevelManager fills the table and sets
 * LevelManager::self; destroying it clears self again. GetLevel counts from 1, and LevelTableIndex
 * turns higher level numbers into entries that GetLevel accepts.
 */
#include "core/level/level_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vt {
namespace {

TEST(LevelManager, TableHoldsTheGeneratedRecordsInOrder) {
  const LevelManager manager;
  ASSERT_EQ(manager.levels.size(), 1200u);
  for (int k = 1; k <= Level::maxLevel; ++k) {
    const Level& entry = manager.GetLevel(k);
    const Level generated(k, LevelProgressWriter{});
    // Comparing addresses shows that GetLevel returns the table's own element, at index k - 1, so
    // edits made through it persist.
    ASSERT_EQ(&entry, &manager.levels[static_cast<std::size_t>(k - 1)]);
    ASSERT_EQ(entry.levelNumber, k);
    ASSERT_EQ(entry.ballNumber, generated.ballNumber) << k;
    ASSERT_EQ(entry.playerNumber, generated.playerNumber) << k;
    ASSERT_EQ(entry.rotateDelay, generated.rotateDelay) << k;
    ASSERT_EQ(entry.rotateEaseType, generated.rotateEaseType) << k;
    ASSERT_EQ(entry.keeper, 0) << k;
  }
}

TEST(LevelManager, SelfFollowsTheManagersLife) {
  // Holds only if no manager from another test is still alive.
  EXPECT_EQ(LevelManager::self, nullptr);
  {
    LevelManager manager;
    EXPECT_EQ(LevelManager::self, &manager);
  }
  EXPECT_EQ(LevelManager::self, nullptr);
}

TEST(LevelManager, GetLevelRejectsIndicesOutsideTheTable) {
  LevelManager manager;
  EXPECT_THROW(manager.GetLevel(0), std::out_of_range);
  EXPECT_THROW(manager.GetLevel(-1), std::out_of_range);
  EXPECT_THROW(manager.GetLevel(1201), std::out_of_range);
  EXPECT_EQ(manager.GetLevel(1).levelNumber, 1);
  EXPECT_EQ(manager.GetLevel(1200).levelNumber, 1200);

  // The bound is the table as it stands, not the constant.
  manager.levels.erase(manager.levels.begin() + 10, manager.levels.end());
  EXPECT_NO_THROW(manager.GetLevel(10));
  EXPECT_THROW(manager.GetLevel(11), std::out_of_range);
}

TEST(LevelTableIndex, MapsLevelNumbersToEntries) {
  struct Case {
    int levelNumber, tmp_level, entry;
  };
  // A nonzero tmp_level is taken as the entry. Otherwise numbers up to 1200 map to themselves, and
  // the higher samples fit 100 + (n - 1200) % 1000: 2199 gives 1099, and 2200 wraps to 100.
  const Case cases[] = {
      {1, 0, 1},       {600, 0, 600},   {1200, 0, 1200}, {1201, 0, 101}, {2199, 0, 1099},
      {2200, 0, 100},  {2201, 0, 101},  {3200, 0, 100},  {5, 7, 7},      {1500, 42, 42},
      {1, 1200, 1200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelTableIndex(c.levelNumber, c.tmp_level), c.entry)
        << c.levelNumber << " with tmp_level " << c.tmp_level;
  }
}

TEST(LevelTableIndex, EveryPlayableNumberStaysInsideTheTable) {
  for (int n = 1; n <= 10'000; ++n) {
    const int entry = LevelTableIndex(n, 0);
    ASSERT_GE(entry, 1) << n;
    ASSERT_LE(entry, Level::maxLevel) << n;
    if (n > Level::maxLevel) {
      // Wrapped numbers never fall back to the first 99 entries.
      ASSERT_GE(entry, 100) << n;
    }
  }
}

}  // namespace
}  // namespace vt
