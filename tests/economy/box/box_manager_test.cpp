// The card box in the real game: paying, the nine cards and their reveal, what each card gives
// and when, and what a reveal cut short still owes.
#include "core/saved_keys.hpp"
#include "economy/box/box_data.hpp"
#include "economy/box/box_manager.hpp"
#include "economy/economy_test_support.hpp"
#include "economy/skins/skin_manager.hpp"
#include "rewards/missions/mission_manager.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace vt::test {
namespace {

// Skin indexes of the shipped catalogue.
constexpr std::int32_t kClassic = 0, kBlaze = 1, kOcean = 2, kSunset = 5;

// Stands in for the real mission manager and keeps the numbers passed to AddMissionNum in order,
// so a test can tell which mission was counted and how often. Showing the screen and SetMissionNum
// do nothing here.
struct Missions final : MissionManager {
  void UIShow() override {}
  void AddMissionNum(int i) override { counted.push_back(i); }
  void SetMissionNum(int, int) override {}
  std::vector<int> counted;
};

// Drives the box through the real screens: a test may swap the table, then pays and rolls through
// the controls, and lets game time pass to turn the cards over. The helpers read results from
// where they end up: coins and the owed rest from the store, pieces from the skin manager.
class BoxTest : public EconomyTest {
 protected:
  explicit BoxTest(const ScreensLaunch& launch = ScreensLaunch()) : EconomyTest(launch) {}

  BoxManager& box() { return *BoxManager::Instance; }
  SkinManager& skins() { return *SkinManager::Instance; }
  // Reads the manager's list in memory, not the store; at() throws on an index past the catalogue.
  std::int32_t pieces(std::int32_t skin) { return skins().chrItem.at(static_cast<std::size_t>(skin)); }
  int balance() const { return store->getInt("Coins", 0); }
  bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }
  float cardSeconds() { return box().cardTiming.revealSeconds; }

  /// Replaces the box table before the first roll, as the scene could.
  void useTable(std::vector<EditBoxData> table) { BoxData::Instance->EditBoxDatas = std::move(table); }
  // Writing the store is not enough, since the wallet keeps its own copy of the number;
  // GetCoinsNum makes it read the new balance.
  void setBalance(int coins) {
    store->setInt("Coins", coins);
    CoinsManager::Instance->GetCoinsNum();
  }
  /// Opens the window and presses its roll control, with `coins` to pay from.
  bool openAndRoll(int coins) {
    // False means that one of the two controls could not be clicked. A roll refused for its price
    // still returns true, so callers check the balance or the notice for that.
    setBalance(coins);
    if (!click("OpenBoxUI")) return false;
    seconds(0.5);
    return click("RollCardButton");
  }
  /// Runs until `n` more cards have been revealed: a card's clip ends on the first frame at or
  /// past its length, so each may take a frame more.
  void reveal(int n) { seconds((cardSeconds() + 1.f / 60) * static_cast<float>(n) + 0.02f); }
  std::vector<std::string> collectedNames() {
    std::vector<std::string> names;
    for (const auto& card : box().collectedCards()) names.push_back(card->card.get()->name());
    return names;
  }
  // Counts cards as they were drawn. A card that was replaced on its reveal still counts under its
  // first configID.
  int count(std::int32_t configID) {
    return static_cast<int>(std::ranges::count(box().CardNumsList, configID));
  }
  std::string savedRest() const { return store->getString(keys::BoxRollRest.name, ""); }
};

// The price is 200 and must lie strictly below the balance: 200 coins buy nothing, 201 leave 1.
TEST_F(BoxTest, ARollIsRefusedAtThePriceAndGoesThroughAboveIt) {
  Missions missions;
  // The refused pass has to come first: missions.counted is not cleared between passes, and a paid
  // pass would leave its 5 there and its reveal running.
  for (const int coins : {200, 201}) {
    SCOPED_TRACE(coins);
    analytics.events.clear();
    log::Capture log;
    ASSERT_TRUE(openAndRoll(coins));
    const bool paid = coins == 201;
    EXPECT_EQ(balance(), paid ? 1 : 200);
    EXPECT_EQ(noticeOpen(), !paid);
    EXPECT_EQ(box().revealing(), paid);
    // The whole draw is made when the roll is paid, before the first card has finished showing.
    EXPECT_EQ(box().CardNumsList.size(), paid ? 9u : 0u);
    EXPECT_EQ(log.count("roll: "), paid ? 1u : 0u);
    EXPECT_EQ(missions.counted, paid ? std::vector<int>{5} : std::vector<int>{});
    EXPECT_EQ(events(), paid ? (std::vector<std::string>{"Usecoins:Usecoins", "OpenBox:OpenBox"})
                             : std::vector<std::string>{});
    // The next pass clicks OpenBoxUI again, so the notice and the box window are both closed first
    // and given time to go.
    if (!paid) {
      seconds(0.5);
      CoinsNotice::Instance->UIHide();
      box().UIHide();
      seconds(0.5);
    }
  }
}

TEST_F(BoxTest, NineCardsAreRevealedOneByOneFromTheLastDrawnAndLaidOutInTheRollPanel) {
  log::Capture log;
  ASSERT_TRUE(openAndRoll(1000));
  const std::vector<std::int32_t> drawn = box().CardNumsList;
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_TRUE(log.contains(fmt::format("roll: {}", fmt::join(drawn, " "))));
  EXPECT_FALSE(shown(box().MainUI));
  EXPECT_TRUE(shown(box().RollUI));
  EXPECT_FALSE(shown(box().RollBtnUI)) << "no controls during the reveal";
  EXPECT_FALSE(shown(CoinsManager::Instance->coinsUI));

  // At the top of step k, card k is on show and k - 1 cards are collected; reveal(1) then moves it
  // to the grid and brings up the next.
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(box().revealCards().size(), 1u) << "one card at a time";
    // Cards are taken from the back of the draw: k = 1 shows drawn[8] and k = 9 shows drawn[0].
    // The object is named after its configID.
    EXPECT_EQ(box().revealCards().front()->card.get()->name(), std::to_string(drawn[9 - k]));
    EXPECT_EQ(box().collectedCards().size(), static_cast<std::size_t>(k - 1));
    reveal(1);
  }
  // A new player owns no skin at level 3, so no card is replaced.
  std::vector<std::string> expected;
  for (auto id = drawn.rbegin(); id != drawn.rend(); ++id) expected.push_back(std::to_string(*id));
  EXPECT_EQ(collectedNames(), expected);
  EXPECT_EQ(box().poolHolder.get()->children().size(), 9u);
  EXPECT_FALSE(box().revealing());
  EXPECT_TRUE(shown(box().RollBtnUI));
  EXPECT_FALSE(shown(box().aniHolder));
  EXPECT_TRUE(shown(CoinsManager::Instance->coinsUI));
  EXPECT_EQ(savedRest(), "") << "nothing is owed any more";

  // The first roll left 1000 - 200 = 800, and every coins card adds its number. configIDs start at
  // 1 and follow the rows, so a kind sits at index id - 1.
  int coins = 0;
  for (std::int32_t id : drawn) {
    const EditBoxData& kind = BoxData::Instance->EditBoxDatas[static_cast<std::size_t>(id - 1)];
    if (kind.isCoins()) coins += kind.number;
  }
  EXPECT_EQ(balance(), 800 + coins);

  // Rolling again clears the grid and reuses the intervals of the first roll.
  const std::vector<glm::vec2> intervals = box().weightRange;
  // If the second roll built its intervals afresh, this weight would move them and the comparison
  // below would fail.
  BoxData::Instance->EditBoxDatas[0].weight = 1000;
  ASSERT_TRUE(click("RollCardButton"));
  EXPECT_TRUE(box().collectedCards().empty());
  EXPECT_EQ(box().weightRange, intervals);
  reveal(9);
  EXPECT_EQ(box().collectedCards().size(), 9u);
  ASSERT_TRUE(click("RollUIHide"));
  EXPECT_TRUE(shown(box().MainUI));
  EXPECT_FALSE(shown(box().RollUI));
}

TEST_F(BoxTest, APieceCardOfAFinishedSkinBecomesItsReplacementOnce) {
  // 1 -> 2 (a Blaze piece, whose skin is finished too, but 2 is not tested again); 2 -> 3.
  useTable({{1, 1, kClassic, "icon_Classic", 1, 2},
            {2, 1, kBlaze, "icon_Blaze", 1, 3},
            {3, 1, -1, "icon_Coin_7", 7, 3}});
  // Level 3 is the top level. It is written to the store, so GetPlayerData has to run before the
  // manager knows that both skins are finished.
  for (const std::int32_t skin : {kClassic, kBlaze}) {
    store->setInt(keys::skinLevel(SkinCatalogue()[static_cast<std::size_t>(skin)].skinID).name, 3);
  }
  skins().GetPlayerData();
  const std::int32_t classic = pieces(kClassic), blaze = pieces(kBlaze);

  ASSERT_TRUE(openAndRoll(1000));
  reveal(9);
  // Without a card of the first kind the checks on its replacement would pass without testing
  // anything.
  ASSERT_GT(count(1), 0) << "the seed should draw the first kind";
  EXPECT_EQ(pieces(kClassic), classic);
  // Each 1 turns into a 2 and gives one Blaze piece; each drawn 2 turns into a 3 and pays 7, as a
  // drawn 3 does. With four, three and two of them, Blaze gains 4 pieces and the balance ends at
  // 800 + 7 * 5 = 835.
  EXPECT_EQ(pieces(kBlaze), blaze + count(1));
  EXPECT_EQ(balance(), 800 + 7 * (count(2) + count(3)));
  std::vector<std::string> names = collectedNames();
  EXPECT_EQ(std::ranges::count(names, "1"), 0) << "shown as what it became";
}

// One roll from a table that holds a single kind, so what every card gives is known without
// looking at the draw.
struct PayCase {
  const char* what;
  EditBoxData kind;
  std::int32_t cards;
  int coinsAtEnd;        // over the 1 left after paying 201
  int piecesPerCard;     // of Ocean
  std::vector<std::string> toasts;
};

TEST_F(BoxTest, PiecesArriveCardByCardAndCoinsInOneCreditAtTheEnd) {
  const PayCase cases[] = {
      {"pieces", {1, 1, kOcean, "icon_Ocean", 5, 1}, 9, 0, 1, {"-200 Coins"}},
      {"coins", {1, 1, -1, "icon_Coin_50", 50, 1}, 9, 450, 0, {"-200 Coins", "+450 Coins"}},
      {"three coins in all are swallowed", {1, 1, -1, "icon_Coin_1", 1, 1}, 3, 0, 0, {"-200 Coins"}},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(c.what);
    useTable({c.kind});
    box().cardRollNum = c.cards;
    box().allCardWeight = 0;  // a new table in the middle of the run: build its intervals again
    const std::int32_t before = pieces(kOcean);
    // Toasts come and go during the reveal, so they are sampled at every card and each text is
    // kept once, in the order first seen. A text shown twice would not show up as two.
    std::vector<std::string> seen;
    const auto watchToasts = [&] {
      for (const std::string& t : toasts()) {
        if (std::ranges::find(seen, t) == seen.end()) seen.push_back(t);
      }
    };
    ASSERT_TRUE(openAndRoll(201));
    for (int k = 1; k <= c.cards; ++k) {
      // A card's pieces are given as it appears, not when its clip ends, so the first is already
      // there right after the roll.
      EXPECT_EQ(pieces(kOcean), before + k * c.piecesPerCard) << "given as card " << k << " is shown";
      EXPECT_EQ(balance(), 1) << "no coins before the end";
      watchToasts();
      reveal(1);
    }
    watchToasts();
    // Nine cards of 50 make one credit of 450, for a balance of 451. Three cards of 1 make a
    // credit of 3, which the wallet swallows, so the balance stays at 1 and no second toast
    // appears.
    EXPECT_EQ(balance(), 1 + c.coinsAtEnd);
    EXPECT_EQ(seen, c.toasts);
    box().UIHide();
    // Toasts need time to leave: a "+450 Coins" still waiting would enter the list of the next
    // case, which expects the price alone.
    seconds(3);
  }
}

TEST_F(BoxTest, ARevealCutShortIsGrantedInFullOnQuitOrWhenANewRollBegins) {
  struct Leave {
    const char* what;
    bool quit;
  };
  for (const Leave& leave : {Leave{"quit", true}, Leave{"a new roll", false}}) {
    SCOPED_TRACE(leave.what);
    useTable({{1, 1, kOcean, "icon_Ocean", 1, 2}, {2, 1, -1, "icon_Coin_20", 20, 2}});
    // A total of 0 makes the next roll build its intervals from the table just set; otherwise it
    // would go on with those of the previous pass.
    box().allCardWeight = 0;
    const std::int32_t before = pieces(kOcean);
    ASSERT_TRUE(openAndRoll(1000));
    // What the nine cards are worth is fixed once they are drawn, so the full sum can be worked
    // out before the reveal is cut short.
    const int oceans = count(1), coins = 20 * count(2);
    reveal(2);
    EXPECT_EQ(savedRest(), WriteRollRest(box().rest())) << "the save knows what is owed";
    // Two cards are done and the third, now on show, has already been given, so 9 - 3 = 6 are
    // still owed.
    EXPECT_EQ(box().rest().configIDs.size(), 6u);
    if (leave.quit) {
      // Quitting pays out at once, with no frames run afterwards: the remaining pieces, and the
      // coins of the whole roll on top of 1000 - 200.
      world->scene().applicationQuit();
      EXPECT_EQ(pieces(kOcean), before + oceans);
      EXPECT_EQ(balance(), 800 + coins);
      EXPECT_FALSE(box().revealing());
    } else {
      // Closed and opened again in the middle of the reveal, then rolled again.
      box().UIHide();
      seconds(0.5);
      box().UIShow();
      seconds(0.5);
      ASSERT_TRUE(click("RollCardButton"));
      // The new roll shows its last drawn card at once. If that is an Ocean card, its piece has
      // arrived on top of those from the old roll.
      const int firstOfNewRoll = box().CardNumsList.back() == 1 ? 1 : 0;
      EXPECT_EQ(pieces(kOcean), before + oceans + firstOfNewRoll);
      // Two rolls are paid, 1000 - 400 = 600, and the old roll's coins are in. Those of the new
      // roll come only at its end.
      EXPECT_EQ(balance(), 600 + coins);
      reveal(9);
    }
    EXPECT_EQ(savedRest(), "");
    box().UIHide();
    seconds(1);
  }
}

// Puts the owed rest into the save through the launch's seed, so it is there when the screens
// start, as it would be after a crash.
class BoxAfterACrashTest : public BoxTest {
 protected:
  BoxAfterACrashTest()
      : BoxTest(ScreensLaunch{.seed = [](Store& s) {
          s.setInt("Coins", 5);
          // 6, 7 and 11 are pieces of Classic, Blaze and Sunset; 60 coins were won before the crash.
          s.setString("BoxRollRest", "coins 60 cards 6 7 11");
        }}) {}
};

// The stored 5 coins and the owed 60 make 65, and each listed card gives its one piece. The key is
// emptied as well, so another launch would find nothing to grant again.
TEST_F(BoxAfterACrashTest, TheNextLaunchGrantsWhatTheRevealStillOwedOnce) {
  EXPECT_EQ(balance(), 65);
  EXPECT_EQ(pieces(kClassic), 1);
  EXPECT_EQ(pieces(kBlaze), 1);
  EXPECT_EQ(pieces(kSunset), 1);
  EXPECT_EQ(savedRest(), "");
}

TEST(BoxRollRest, WrittenAndReadBackOrRefused) {
  const BoxRollRest rest{60, {3, 1, 1, 7}};
  EXPECT_EQ(WriteRollRest(rest), "coins 60 cards 3 1 1 7");
  EXPECT_EQ(ReadRollRest(WriteRollRest(rest)), rest);
  EXPECT_EQ(ReadRollRest("coins 0 cards "), (BoxRollRest{0, {}}));
  for (const char* bad : {"", "coins", "coins x cards 1", "coins 5 cards 1 two", "cards 1 2", "coins 5 1 2",
                          "coins -200 cards 1"}) {
    EXPECT_FALSE(ReadRollRest(bad)) << bad;
  }
}

}  // namespace
}  // namespace vt::test
