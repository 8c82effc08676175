// A service that throws on every call: every purchase, upgrade, collection and level still does
// all it does, and each event leaves one note in the log.
#include "economy/economy_test_support.hpp"
#include "economy/skins/skin_manager.hpp"

namespace vt::test {
namespace {

class FailingAnalyticsTest : public EconomyTest {
 protected:
  FailingAnalyticsTest() { analytics.throwOnEveryCall = true; }
};

TEST_F(FailingAnalyticsTest, EveryActionStandsAndEachEventIsNotedOnce) {
  log::Capture capture;
  store->setInt("Coins", 1000);
  store->setInt("Blaze_Item", 5);
  coins().GetCoinsNum();
  ASSERT_TRUE(click("OpenSkinUI"));
  ASSERT_TRUE(click("CarNumUp"));
  ASSERT_TRUE(click("UnlockCoins"));    // Usecoins, Uplock
  SkinManager::Instance->AddItem(1, 15);
  ASSERT_TRUE(click("UpGradeButton"));  // Upgrade
  EXPECT_EQ(store->getInt("Coins", 0), 500);
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 2);
  EXPECT_EQ(store->getInt("Blaze_Item", -1), 0);
  EXPECT_EQ(capture.count("analytics: event Usecoins failed"), 1u);
  EXPECT_EQ(capture.count("analytics: event Uplock failed"), 1u);
  EXPECT_EQ(capture.count("analytics: event Upgrade failed"), 1u);
  EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
}  // namespace vt::test
