// The level gift on the game's own catalogue: six skins, Blaze (index 1) unlocks with 10 pieces,
// Ocean (2) with 15.
#include "rewards/level_gift/level_gift.hpp"

#include "economy/economy_test_support.hpp"
#include "window_kit/screen_support.hpp"
#include "economy/skins/skin_manager.hpp"
#include "screens/game_ui.hpp"

namespace vt::test {
namespace {

// Drives the gift through SetNowLevel() and GetReward() and reads the outcome from the HUD's badge
// and button, the gift window's labels and the store.
class LevelGiftTest : public EconomyTest {
 protected:
  explicit LevelGiftTest(const ScreensLaunch& launch = ScreensLaunch()) : EconomyTest(launch) {}
  LevelGift& gift() { return *LevelGift::Instance; }
  bool badge() { return IsShown(screens->gameUI().LevelGiftRed); }
  bool button() { return IsShown(screens->gameUI().LevelGiftBtn); }
};

TEST_F(LevelGiftTest, TheFirstGiftIsBlazesPiecesAtLevelFiveAndTheNextIsOceansAtFifteen) {
  EXPECT_TRUE(button());
  // The first goal is level 5. Below it the window shows progress as "4/5"; on reaching it the
  // slider gives way to the collect button.
  gift().SetNowLevel(4);
  EXPECT_FALSE(badge());
  EXPECT_EQ(gift().levelGiftUI.numbers->text(), "4/5");
  gift().SetNowLevel(5);
  EXPECT_TRUE(badge());
  EXPECT_EQ(gift().levelGiftUI.count->text(), "X10");
  EXPECT_TRUE(IsShown(gift().levelGiftUI.collect));
  EXPECT_FALSE(IsShown(gift().levelGiftUI.slider));

  gift().GetReward();
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 10);
  EXPECT_EQ(toasts().front(), "You got 10 skin pieces!");
  // Collecting moves on to index 2 and raises the goal by ten, 5 + 10 = 15.
  EXPECT_EQ(store->getInt("LevelPuzzleID", 0), 2);
  EXPECT_EQ(store->getInt("GoalLevel", 0), 15);
  EXPECT_EQ(store->getInt("LastGoalID", 0), 2);
  EXPECT_FALSE(badge()) << "level 5 is short of 15";
  EXPECT_TRUE(IsShown(screens->mainUI().SkinRedObj)) << "the skin badge tells where the pieces went";
  EXPECT_EQ(cues().back(), "Getcard");
}

TEST_F(LevelGiftTest, ASkinAtTheTopLevelGivesCoinsAndALateCollectionIsReadyAgainAtOnce) {
  store->setInt("Ocean_Level", 3);
  // The level was written straight to the store, so the skin manager has to read it again before
  // the gift picks its next skin.
  SkinManager::Instance->GetPlayerData();
  // Level 40 is past several goals at once. The first collection pays goal 5 and leaves goal 15
  // already met, so the badge stays up.
  gift().SetNowLevel(40);
  gift().GetReward();
  EXPECT_EQ(gift().PuzzleID, -1) << "Ocean is at level 3";
  EXPECT_TRUE(badge()) << "goal 15, already passed";
  EXPECT_EQ(gift().levelGiftUI.icon->style().texture, "icon_Coin_100");
  gift().GetReward();
  EXPECT_EQ(store->getInt("Coins", 0), 100);
  // The -1 only marks a coin gift. The walk keeps its place separately and goes on from 2 to 3,
  // and the goal becomes 25.
  EXPECT_EQ(gift().PuzzleID, 3) << "the walk goes on with Forest";
  gift().SetNowLevel(3);
  EXPECT_EQ(gift().levelGiftUI.numbers->text(), "3/25") << "a replay of an early level";
}

TEST_F(LevelGiftTest, TheWalkEndsAfterTheLastSkinAndStaysEndedAfterARestart) {
  const auto count = static_cast<std::int32_t>(SkinCatalogue().size());
  const std::int32_t last = count - 1;
  store->setInt("LastGoalID", last);
  store->setInt("LevelPuzzleID", last);
  gift().PuzzleID = last;
  gift().SetNowLevel(100);
  ASSERT_TRUE(click("GameStart"));
  ASSERT_TRUE(click("OpenLevelGiftUI"));
  seconds(0.5);
  ASSERT_TRUE(click("GetReward"));
  EXPECT_FALSE(button());
  seconds(0.5);
  EXPECT_FALSE(gift().levelGiftUI.window.IsShown());
  EXPECT_FALSE(gateClosed()) << "closing the window opens the gate again";
  EXPECT_EQ(store->getInt("LevelPuzzleID", 0), count) << "stored past the catalogue";
  gift().start();
  EXPECT_FALSE(button()) << "the next launch keeps it hidden";
}

}  // namespace
}  // namespace vt::test
