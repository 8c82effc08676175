#include "rewards/daily/player_manager.hpp"

#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

class PlayerManagerTest : public ::testing::Test {
 protected:
  testkit::TempDir dir;
  std::unique_ptr<Store> store = Store::open(dir / "save.db");
  void SetUp() override { SavedState::attach(store.get()); }
  void TearDown() override { SavedState::attach(nullptr); }
};

TEST_F(PlayerManagerTest, SaveFlushesAtOnceAndGetValueDefaultsToEmpty) {
  PlayerManager& players = PlayerManager::Instance();
  EXPECT_EQ(players.GetValue(PlayerManager::DAILY_REWARD_DAY), "");
  players.Save(PlayerManager::DAILY_REWARD_TIME, "12_24");
  EXPECT_FALSE(store->hasUnflushedChanges());
  EXPECT_EQ(Store::open(dir / "save.db")->getString("daily_reward_time", "?"), "12_24");

  players.Clear(PlayerManager::DAILY_REWARD_TIME);
  EXPECT_FALSE(store->has("daily_reward_time"));
}

TEST_F(PlayerManagerTest, ClearAllThenRestartReadsLikeAFirstStart) {
  store->setInt("LEVEL_PLAYED", 9);
  store->setInt("Coins", 300);
  PlayerManager::Instance().ClearAll("ignored");
  store->flush();
  auto reopened = Store::open(dir / "save.db");
  EXPECT_TRUE(reopened->entries().empty());
  EXPECT_EQ(reopened->getInt("LEVEL_PLAYED", 1), 1);
  EXPECT_EQ(reopened->getInt("Coins", 0), 0);
}

TEST_F(PlayerManagerTest, RewardCoinsGoesThroughTheWalletWhileThereIsOne) {
  PlayerManager::Instance().RewardCoins(50);  // no wallet yet: skipped
  EXPECT_EQ(store->getInt("Coins", 0), 0);
  {
    CoinsManager wallet;
    PlayerManager::Instance().RewardCoins(50);
    EXPECT_EQ(wallet.coinNum, 50);
  }
  EXPECT_EQ(CoinsManager::Instance, nullptr) << "the wallet leaves its field when it goes";
  PlayerManager::Instance().RewardCoins(50);
  EXPECT_EQ(store->getInt("Coins", 0), 50);
}

}  // namespace
}  // namespace vt
