/*
 * Checks how the wallet changes the balance, when it refuses a price and when its panel shows, all
 * inside the running game. The tests put a balance into the store, act through the wallet or the
 * screens, and compare the store with what the player sees. A balance written behind the wallet's
 * back reaches its own number through GetCoinsNum.
 */
#include "economy/economy_test_support.hpp"

namespace vt::test {
namespace {

bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

using WalletTest = EconomyTest;

TEST_F(WalletTest, CreditsAndDebitsAreStoredAtOnceAndShown) {
  struct Case {
    const char* what;
    int credit;
    int debit;
    int balance;
    std::vector<std::string> events;
  };
  // From a balance of 10, a credit of 2 gives 12 but a credit of exactly 3 leaves 10.
  const Case cases[] = {
      {"a credit", 50, 0, 60, {}},
      {"three coins are swallowed", 3, 0, 10, {}},
      {"two and four are not", 2, 0, 12, {}},
      {"nothing", 0, 0, 10, {}},
      {"a debit reports Usecoins", 0, 7, 3, {"Usecoins:Usecoins"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->setInt("Coins", 10);
    // Leaves nothing pending, so the later check sees only the wallet's own writes.
    store->flush();
    coins().GetCoinsNum();
    analytics.events.clear();
    if (c.credit) coins().AddCoins(c.credit);
    if (c.debit) coins().RemoveCoins(c.debit);
    // Zero amounts must change nothing and report nothing: the debit case still expects a single
    // Usecoins.
    coins().AddCoins(0);
    coins().RemoveCoins(0);
    EXPECT_EQ(store->getInt("Coins", 0), c.balance);
    EXPECT_FALSE(store->hasUnflushedChanges()) << "flushed at once";
    EXPECT_EQ(coins().coinNum, c.balance);
    EXPECT_EQ(coins().coinNumTxt->text(), std::to_string(c.balance)) << "the label is current while hidden too";
    EXPECT_EQ(events(), c.events);
  }
}

TEST_F(WalletTest, APriceIsPaidOnlyWhenStrictlyBelowTheBalance) {
  for (const int balance : {200, 201}) {
    SCOPED_TRACE(balance);
    store->setInt("Coins", balance);
    coins().GetCoinsNum();
    const bool paid = coins().Spend(200);
    EXPECT_EQ(paid, balance == 201);
    EXPECT_EQ(store->getInt("Coins", 0), paid ? 1 : 200);
    EXPECT_EQ(noticeOpen(), !paid);
    seconds(0.5);
    if (noticeOpen()) {
      ASSERT_TRUE(click("CoinsNotice.UIHide"));
    }
    seconds(0.5);
    EXPECT_FALSE(noticeOpen());
  }
}

TEST_F(WalletTest, APassedLevelPaysNothingAndThePanelFollowsTheScreens) {
  // The wallet is not told of this write; the label must still read 40 by the result screen.
  store->setInt("Coins", 40);
  ASSERT_TRUE(shown(coins().coinsUI)) << "the main screen shows the panel";
  ASSERT_TRUE(click("GameStart"));
  EXPECT_FALSE(shown(coins().coinsUI)) << "hidden in a match";
  seconds(0.3);
  passLevel();
  EXPECT_TRUE(shown(coins().coinsUI)) << "the result screen shows it";
  EXPECT_EQ(store->getInt("Coins", 0), 40);
  EXPECT_EQ(coins().coinNumTxt->text(), "40");
}

// The sum would pass the limit by 40. AddCoins has to start from the stored balance, as
// GetCoinsNum is not called here.
TEST_F(WalletTest, ASumPastThirtyTwoBitsStopsAtTheLargestBalance) {
  store->setInt("Coins", std::numeric_limits<std::int32_t>::max() - 10);
  coins().AddCoins(50);
  EXPECT_EQ(store->getInt("Coins", 0), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace vt::test
