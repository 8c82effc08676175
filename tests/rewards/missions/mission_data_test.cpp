// The missions' saved state on its own: what each operation stores, what it flushes, and how a
// damaged save's values are read.
#include "core/saved_state.hpp"
#include "rewards/missions/mission_data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace vt {
namespace {

class MissionDataTest : public ::testing::Test {
 protected:
  MissionDataTest() { SavedState::attach(store.get()); }
  ~MissionDataTest() override { SavedState::attach(nullptr); }

  std::unique_ptr<Store> store = Store::inMemory();
};

TEST_F(MissionDataTest, CountersOnlyGrowAndReachTheSaveAtOnce) {
  MissionData::CreditBalance(1, 1);
  MissionData::CreditBalance(1, 1);
  EXPECT_EQ(store->getInt("missionNum1", -1), 2);
  EXPECT_FALSE(store->hasUnflushedChanges()) << "a counter change is flushed";

  MissionData::SetNewBalance(0, 16);
  MissionData::SetNewBalance(0, 12);
  EXPECT_EQ(MissionData::GetBalance(0), 16) << "a lower level leaves the pass counter";
  EXPECT_FALSE(store->hasUnflushedChanges());

  MissionData::CreditLevel(0, 1);
  MissionData::CreditRewardLevel(0, 1);
  EXPECT_EQ(store->getInt("missionLv0", -1), 1);
  EXPECT_EQ(store->getInt("missionRLv0", -1), 1);
  EXPECT_TRUE(store->hasUnflushedChanges()) << "tiers wait for the next flush";
  EXPECT_EQ(MissionData::GetBalance(2), 0) << "other missions are untouched";
}

TEST_F(MissionDataTest, ACounterAtTheTopStaysThere) {
  store->setIntRanges({});
  store->setInt("missionNum4", std::numeric_limits<int>::max());
  MissionData::CreditBalance(4, 1);
  EXPECT_GT(MissionData::GetBalance(4), 0) << "no wrap into a negative counter";
}

TEST_F(MissionDataTest, AStoredTierOutsideTheTablesReadsAsTheNearestTier) {
  // As a damaged file gives it: no range stands between the save and the read.
  store->setIntRanges({});
  const struct {
    int stored;
    int read;
  } cases[] = {{-3, 0}, {0, 0}, {2, 2}, {4, 4}, {5, 4}, {9, 4}};
  for (const auto& c : cases) {
    store->setInt("missionRLv5", c.stored);
    EXPECT_EQ(MissionData::GetRewardLevel(5), c.read) << "stored " << c.stored;
  }
}

}  // namespace
}  // namespace vt
