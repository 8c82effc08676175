/*
 * Checks the bounds of the integer and float ranges and that equal seeds give equal sequences. The
 * seeds are fixed, so a run repeats exactly.
 */
#include "platform/base/random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace vt {

TEST(Random, IntegerRangeExcludesUpperBoundAndReachesEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(360, 520);
    ASSERT_GE(v, 360);
    ASSERT_LT(v, 520);
    seen.insert(v);
  }
  // 520 - 360 = 160 values, and 2000 draws make a miss unlikely.
  EXPECT_EQ(seen.size(), 160u);
  EXPECT_EQ(random.range(0, 1), 0);
  // An empty range gives its lower bound.
  EXPECT_EQ(random.range(3, 3), 3);
}

TEST(Random, FloatRangeIsInclusiveAndSameSeedRepeats) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.value(30.f, 50.f);
    ASSERT_GE(v, 30.f);
    ASSERT_LE(v, 50.f);
    ASSERT_EQ(v, b.value(30.f, 50.f));
  }
}

}  // namespace vt
