// The draw rule: intervals one apart, in single-precision floats; a whole number in a gap draws
// the first kind.
#include "economy/box/box_draw.hpp"

#include "platform/base/random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vt {
namespace {

std::vector<EditBoxData> Weights(std::initializer_list<std::int32_t> weights) {
  std::vector<EditBoxData> table;
  for (std::int32_t w : weights) {
    const auto id = static_cast<std::int32_t>(table.size() + 1);
    table.push_back({id, w, -1, "icon", 1, 1});
  }
  return table;
}

// How many of the whole numbers 0 to 101 draw each kind (each is equally likely; the top end 102
// only comes when the float is exactly the last upper end).
std::vector<int> WholeNumberShares(const BoxDrawIntervals& intervals) {
  std::vector<int> shares(intervals.weightRange.size(), 0);
  for (int b = 0; b <= 101; ++b) ++shares[DrawnPosition(intervals.weightRange, static_cast<float>(b))];
  return shares;
}

struct WorkedExample {
  std::initializer_list<std::int32_t> weights;
  std::vector<glm::vec2> intervals;
  std::vector<int> shares;
};

TEST(BoxDraw, TheWorkedExamples) {
  const WorkedExample examples[] = {
      {{50, 30, 20}, {{0, 50}, {51, 81}, {82, 102}}, {51, 31, 20}},
      {{1, 1, 1}, {{0, 33.333336f}, {34.333336f, 67.66667f}, {68.66667f, 102.00001f}}, {36, 33, 33}},
  };
  for (const WorkedExample& e : examples) {
    const auto table = Weights(e.weights);
    const BoxDrawIntervals intervals = BuildDrawIntervals(table);
    ASSERT_EQ(intervals.weightRange.size(), e.intervals.size());
    for (std::size_t i = 0; i < e.intervals.size(); ++i) {
      SCOPED_TRACE(i);
      // Exact float results: the rule is single precision, step by step.
      EXPECT_FLOAT_EQ(intervals.weightRange[i].x, e.intervals[i].x);
      EXPECT_FLOAT_EQ(intervals.weightRange[i].y, e.intervals[i].y);
    }
    EXPECT_FLOAT_EQ(DrawTop(intervals.weightRange), e.intervals.back().y);
    EXPECT_EQ(WholeNumberShares(intervals), e.shares);
  }
}

TEST(BoxDraw, AFloatIsTruncatedBeforeItIsPlaced) {
  const BoxDrawIntervals intervals = BuildDrawIntervals(Weights({1, 1, 1}));
  EXPECT_EQ(DrawnPosition(intervals.weightRange, 33.9f), 0u) << "33 lies in the first interval";
  EXPECT_EQ(DrawnPosition(intervals.weightRange, 34.9f), 0u) << "34 is below 34.333336: a gap";
  EXPECT_EQ(DrawnPosition(intervals.weightRange, 35.f), 1u);
  EXPECT_EQ(DrawnPosition(intervals.weightRange, 68.5f), 0u) << "68 is a gap";
  EXPECT_EQ(DrawnPosition(intervals.weightRange, 102.00001f), 2u) << "the very top";
}

TEST(BoxDraw, SharesAndTotalAreKeptWithTheIntervals) {
  const BoxDrawIntervals intervals = BuildDrawIntervals(Weights({50, 30, 20}));
  EXPECT_FLOAT_EQ(intervals.allCardWeight, 100.f);
  EXPECT_EQ(intervals.percentageWeightList, (std::vector<float>{0.5f, 0.3f, 0.2f}));
}

TEST(BoxDraw, ASeedRepeatsItsDrawsAndTheChancesFollowTheWeights) {
  const BoxDrawIntervals intervals = BuildDrawIntervals(Weights({50, 30, 20}));
  Random a(99), b(99);
  std::vector<int> counts(3, 0);
  constexpr int kDraws = 102000;
  for (int i = 0; i < kDraws; ++i) {
    const std::size_t drawn = DrawCard(intervals.weightRange, a);
    ASSERT_EQ(drawn, DrawCard(intervals.weightRange, b));
    ++counts[drawn];
  }
  // 51, 31 and 20 in 102, within a few standard deviations.
  EXPECT_NEAR(counts[0], 51000, 600);
  EXPECT_NEAR(counts[1], 31000, 600);
  EXPECT_NEAR(counts[2], 20000, 600);
}

}  // namespace
}  // namespace vt
