#include "rewards/puzzle/extra_reward.hpp"

#include "economy/economy_test_support.hpp"
#include "window_kit/screen_support.hpp"
#include "economy/skins/skin_manager.hpp"
#include "testkit/later_managers.hpp"

#include <set>

namespace vt::test {
namespace {

class PuzzleTest : public EconomyTest {
 protected:
  ExtraReward& reward() { return *ExtraReward::Instance; }
  bool badge() { return IsShown(screens->mainUI().PuzzleRedObj); }
};

TEST_F(PuzzleTest, PointsStopAtTheGoalAndTheHundredthShowsTheBadge) {
  EXPECT_EQ(reward().GoalPoint, 100);
  // 99 of 100 points leave the badge off. The next one reaches the goal, and the one after it must
  // be dropped, so the store still reads 100.
  for (int i = 0; i < 99; ++i) reward().AddPoint();
  EXPECT_FALSE(badge());
  reward().AddPoint();
  reward().AddPoint();
  EXPECT_TRUE(badge());
  EXPECT_EQ(store->getInt("NowPoint", 0), 100) << "never past the goal by scoring";
  ASSERT_TRUE(click("OpenPuzzleUI"));
  EXPECT_TRUE(IsShown(reward().extraRewardUI.collect));
  seconds(0.5);
  ASSERT_TRUE(click("GetReward"));
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 1) << "the first puzzle pays a piece of skin 1";
  EXPECT_EQ(toasts().front(), "Puzzle done! You got a skin piece!");
  EXPECT_FALSE(badge());
  // The default of -1 differs from the expected 0, so a missing key cannot pass for a reset count.
  EXPECT_EQ(store->getInt("NowPoint", -1), 0);
}

TEST_F(PuzzleTest, TheNextRewardAndGoalAreDrawnFromTheRangesAndStored) {
  std::set<int> goals, skins;
  // Enough draws that a skin of the catalogue left out would be a fault, not chance.
  for (int i = 0; i < 1500; ++i) {
    reward().ResetPuzzle();
    goals.insert(reward().GoalPoint);
    skins.insert(reward().PuzzleID);
    EXPECT_EQ(store->getInt("GoalPoint", 0), reward().GoalPoint);
    EXPECT_EQ(store->getInt("PuzzleID", -2), reward().PuzzleID);
  }
  EXPECT_EQ(goals, (std::set<int>{50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
  std::set<int> everySkin;
  for (std::size_t i = 0; i < SkinCatalogue().size(); ++i) everySkin.insert(static_cast<int>(i));
  EXPECT_EQ(skins, everySkin) << "any skin of the whole catalogue";

  for (const EditSkinData& skin : SkinCatalogue()) store->setInt(skin.skinID + "_Level", 3);
  SkinManager::Instance->GetPlayerData();
  reward().ResetPuzzle();
  EXPECT_EQ(reward().PuzzleID, -1) << "a skin at the top level pays coins";
  EXPECT_EQ(reward().extraRewardUI.icon->style().texture, "icon_Coin_100");
}

// The doubles are the first base, so they are built before the PuzzleTest part and destroyed after
// it.
class PuzzleVideoTest : public LaterManagers, public PuzzleTest {};

TEST_F(PuzzleVideoTest, AVideoAddsAHundredPastTheGoalAndTheOfferFollowsItsSlot) {
  loaded[1] = true;
  reward().NowPoint = 60;
  reward().GoalPoint = 75;
  ASSERT_TRUE(click("OpenPuzzleUI"));
  EXPECT_TRUE(IsShown(reward().rewardUI));
  seconds(0.5);
  ASSERT_TRUE(click("ShowVedio"));
  EXPECT_EQ(count("PlayMode1Video"), 1u);
  // Called by hand, as the test plays no real video: 60 + 100 gives 160, which is not cut to the
  // goal of 75 as scored points are.
  reward().Add100Point();
  EXPECT_EQ(reward().extraRewardUI.numbers->text(), "160/75");
  EXPECT_FALSE(IsShown(reward().rewardUI));
  EXPECT_TRUE(IsShown(reward().extraRewardUI.collect));
  EXPECT_TRUE(badge());
}

}  // namespace
}  // namespace vt::test
