/*
 * Checks the generator that derives a level's whole record from its number, using sample rows,
 * band edges and rules over the full range. The constructor also takes a writer for saved
 * progress, which it calls only for numbers above 1200. Writes records those calls, and Generate
 * fails the test if a level within range makes one.
 */
#include "core/level/level.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vt {
namespace {

// The ease and loop numbers as the records store them.
constexpr int kLinear = 1, kInCirc = 20, kInOutBounce = 31;
constexpr int kYoyo = 1, kIncremental = 2;

// Collects what a level writes to saved progress, in call order. The writer holds a pointer to
// this object, so the object must stay in place and outlive the writer's use.
struct Writes {
  std::vector<std::pair<std::string, int>> calls;
  LevelProgressWriter writer() {
    return [this](const std::string& key, int value) { calls.emplace_back(key, value); };
  }
};

// For levels up to 1200 only; a higher number writes progress and would fail the expectation here.
Level Generate(int n) {
  Writes writes;
  Level level(n, writes.writer());
  EXPECT_TRUE(writes.calls.empty()) << "level " << n << " must not touch the saved progress";
  return level;
}

struct SampleRow {
  int n, balls, defenders;
  float delay;
  bool sways;
  int loop, ease;
};

TEST(LevelGenerator, SampleRowsAndEdges) {
  const SampleRow rows[] = {
      {1, 6, 0, 14, false, kIncremental, kLinear},   {2, 6, 2, 12, false, kIncremental, kLinear},
      {3, 6, 3, 12, false, kIncremental, kLinear},   {4, 6, 5, 14, false, kIncremental, kLinear},
      {5, 5, 6, 15, false, kIncremental, kLinear},   {6, 6, 5, 11, true, kIncremental, kLinear},
      {7, 7, 4, 13, false, kIncremental, kLinear},   {30, 5, 6, 10, true, kIncremental, kInCirc},
      {600, 5, 6, 10, true, kIncremental, kInCirc},  {601, 6, 5, 14, false, kYoyo, kLinear},
      {1200, 5, 6, 10, true, kYoyo, kInCirc},
  };
  for (const SampleRow& row : rows) {
    SCOPED_TRACE(row.n);
    const Level level = Generate(row.n);
    EXPECT_EQ(level.levelNumber, row.n);
    EXPECT_EQ(level.ballNumber, row.balls);
    EXPECT_EQ(level.playerNumber, row.defenders);
    EXPECT_EQ(level.rotateDelay, row.delay);
    EXPECT_EQ(level.smoothDecal, row.sways);
    EXPECT_EQ(level.rotateLoopType, row.loop);
    EXPECT_EQ(level.rotateEaseType, row.ease);
    EXPECT_EQ(level.keeper, 0);
    EXPECT_EQ(level.wind, 0);
  }
}

TEST(LevelGenerator, RatioIsComputedInSinglePrecision) {
  // In single precision 1 - 0.9f lands three steps above 0.1f; a double computation would not.
  EXPECT_EQ(Generate(10).sizeRayonRation, 0.100000024f);
  EXPECT_FLOAT_EQ(Generate(10).sizeRayonRation, 0.1f);
  EXPECT_EQ(Generate(19).sizeRayonRation, 1.0f);
  for (int n = 1; n <= 40; ++n) {
    // The last digit sets the ratio: 19 gives (9 + 1) / 10 = 1, and 10 starts again at 0.1. The
    // comparison allows for the rounding shown above.
    EXPECT_FLOAT_EQ(Generate(n).sizeRayonRation, static_cast<float>(n % 10 + 1) / 10.0f) << n;
  }
}

TEST(LevelGenerator, EaseBandBoundaries) {
  // The pairs sit on both sides of a change: 29 is still linear and 30 is not. At 601 the bands
  // start over, so 630 matches 30 and 1129 matches 529.
  const std::pair<int, int> cases[] = {
      {29, kLinear}, {30, kInCirc},       {49, kInCirc},  {50, 5},        {209, 30},
      {210, 16},     {529, kInOutBounce}, {530, kInCirc}, {600, kInCirc}, {601, kLinear},
      {629, kLinear}, {630, kInCirc},     {650, 5},       {1129, kInOutBounce}, {1130, kInCirc},
  };
  for (const auto& [n, ease] : cases) EXPECT_EQ(Generate(n).rotateEaseType, ease) << n;
}

TEST(LevelGenerator, WholeRangeKeepsItsInvariants) {
  // Starts at 5 because the opening levels follow their own rows: levels 1 to 3 have 6 balls with
  // 0, 2 and 3 defenders, which do not add up to 11.
  for (int n = 5; n <= Level::maxLevel; ++n) {
    const Level level = Generate(n);
    ASSERT_EQ(level.ballNumber + level.playerNumber, 11) << n;
    ASSERT_GE(level.ballNumber, 5) << n;
    ASSERT_LE(level.ballNumber, 9) << n;
    ASSERT_GE(level.rotateDelay, 10.0f) << n;
    ASSERT_LE(level.rotateDelay, 15.0f) << n;
    // Levels sway when even, but only from 6 on; 2 and 4 do not.
    ASSERT_EQ(level.smoothDecal, n >= 6 && n % 2 == 0) << n;
    ASSERT_EQ(level.rotateLoopType, n > 600 ? kYoyo : kIncremental) << n;
    // The second half walks the same bands as the first.
    if (n > 600) {
      ASSERT_EQ(level.rotateEaseType, Generate(n - 600).rotateEaseType) << n;
    }
  }
}

TEST(LevelGenerator, NumbersAboveTheLastLevelClampTheSavedProgress) {
  Writes writes;
  // Built directly, since Generate would treat these writes as a failure.
  const Level level(1201, writes.writer());
  const std::vector<std::pair<std::string, int>> expected{{"LEVEL", 1200}, {"LEVEL_PLAYED", 1200}};
  EXPECT_EQ(writes.calls, expected);
  // The record itself is still the generator's.
  EXPECT_EQ(level.levelNumber, 1201);
  EXPECT_EQ(level.ballNumber, 6);
  EXPECT_EQ(level.rotateLoopType, kYoyo);

  Writes none;
  // 1200 is the last number that leaves saved progress alone.
  const Level last(1200, none.writer());
  EXPECT_TRUE(none.calls.empty());

  // Without a saved state attached the generator still produces the record.
  EXPECT_EQ(Level(5000, LevelProgressWriter{}).levelNumber, 5000);
}

}  // namespace
}  // namespace vt
