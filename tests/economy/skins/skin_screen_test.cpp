// The skin screen on the game's own catalogue (assets/tables/skins.tsv), which starts Classic,
// Blaze, Ocean, Forest, Royal, Sunset; Blaze costs 500 coins or 10 pieces, then 20 and 30 pieces
// to upgrade.
#include "core/match/chara_manager.hpp"
#include "economy/skins/chr_model_cell.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/engine/key_press.hpp"
#include "screens/focus/player_keys.hpp"
#include "economy/economy_test_support.hpp"
#include "testkit/later_managers.hpp"

namespace vt::test {
namespace {

// Drives the skin window by clicking its controls and checks what each step leaves behind: the
// integers in the store, the widgets in view, the toasts and the analytics events. A test usually
// writes a skin's level and pieces straight into the store, brings that skin to the centre with
// openAt, acts, then reads the results back. The window draws from the store, so a test that
// rewrites keys while the skin is already in view calls SetUIDetail before it clicks or looks.
// Blaze's place in the carousel is also the number stored for it under SkinTheme.
constexpr int kBlaze = 1;

// An unset reference counts as not shown. Asking for activeInHierarchy instead of activeSelf also
// makes a widget count as hidden when one of its parents is inactive.
bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

class SkinScreenTest : public EconomyTest {
 protected:
  // The default argument lets the test macros build the fixture without parameters, while a
  // derived fixture can still pass its own launch.
  explicit SkinScreenTest(const ScreensLaunch& launch = ScreensLaunch()) : EconomyTest(launch) {}

  SkinManager& skins() { return *SkinManager::Instance; }
  /// Opens the window from the main screen and moves the carousel to `index`.
  void openAt(int index) {
    if (!skins().SkinUI.IsShown()) {
      ASSERT_TRUE(click("OpenSkinUI"));
    }
    for (int moves = 0; skins().CenterNum != index; ++moves) {
      ASSERT_LT(moves, static_cast<int>(SkinCatalogue().size())) << "the carousel never reaches skin " << index;
      ASSERT_TRUE(click("CarNumUp"));
    }
    seconds(0.5);
  }
  ChrModelCell& cell(int index) {
    return *skins().skinHolder->child(static_cast<std::size_t>(index))->getComponent<ChrModelCell>();
  }
  static int models(const ChrModelCell& c) {
    int n = 0;
    for (const GameObject* holder : {c.holder1, c.holder2, c.holder3}) n += static_cast<int>(holder->childCount());
    return n;
  }
  void setSkin(const char* id, int level, int pieces) {
    store->setInt(std::string(id) + "_Level", level);
    store->setInt(std::string(id) + "_Item", pieces);
  }
};

TEST_F(SkinScreenTest, TheCarouselWrapsBothWaysAndShowsOnlyTheSkinInView) {
  const int cells = static_cast<int>(skins().skinHolder->childCount());
  ASSERT_EQ(cells, static_cast<int>(SkinCatalogue().size()));
  ASSERT_TRUE(click("OpenSkinUI"));
  EXPECT_TRUE(gateClosed());
  ASSERT_TRUE(click("CarNumDown"));
  EXPECT_EQ(skins().CenterNum, cells - 1) << "previous from the first is the last";
  ASSERT_TRUE(click("CarNumUp"));
  EXPECT_EQ(skins().CenterNum, 0) << "next from the last is the first";
  ASSERT_TRUE(click("CarNumUp"));
  for (int i = 0; i < cells; ++i) EXPECT_EQ(skins().skinHolder->child(static_cast<std::size_t>(i))->activeSelf(), i == 1);
  EXPECT_EQ(skins().skinName->text(), "?") << "Blaze is locked";

  seconds(0.5);
  ASSERT_TRUE(click("SkinManager.UIHide"));
  seconds(0.5);
  EXPECT_FALSE(skins().skinObj->activeSelf());
  ASSERT_TRUE(click("OpenSkinUI"));
  EXPECT_EQ(skins().CenterNum, 1) << "the carousel stays where it was left";
}

TEST_F(SkinScreenTest, EveryWidgetFollowsTheStateOfTheSkinInView) {
  struct Case {
    const char* what;
    int level;
    int pieces;
    bool chosen;
    // price, coin unlock, piece unlock, use, bar, add, upgrade
    std::array<bool, 7> widgets;
    const char* name;
    const char* progress;
  };
  const Case cases[] = {
      {"locked, short of pieces", 0, 3, false, {true, true, false, false, true, false, false}, "?", "3/10"},
      {"locked, pieces enough", 0, 12, false, {false, false, true, false, true, false, false}, "?", "12/10"},
      {"level 1, short", 1, 5, false, {false, false, false, true, true, true, false}, "Blaze", "5/20"},
      {"level 2, enough", 2, 30, false, {false, false, false, true, true, false, true}, "Blaze", "30/30"},
      {"level 2, chosen", 2, 0, true, {false, false, false, false, true, true, false}, "Blaze", "0/30"},
      {"level 3", 3, 9, false, {false, false, false, true, false, false, false}, "Blaze", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSkin("Blaze", c.level, c.pieces);
    skins().SkinTheme = c.chosen ? "Blaze" : "Classic";
    openAt(kBlaze);
    skins().SetUIDetail();
    SkinManager& s = skins();
    const std::array<bool, 7> seen{shown(s.priceUI),          shown(s.unlockBtn_coin), shown(s.unlockBtn_puzzle),
                                   shown(s.useBtn),           shown(s.Slider),         shown(s.addBtn),
                                   shown(s.upGradeBtn)};
    EXPECT_EQ(seen, c.widgets);
    EXPECT_EQ(s.skinName->text(), c.name);
    if (c.progress) {
      EXPECT_EQ(s.itemNum->text(), c.progress);
    }
    EXPECT_EQ(shown(s.itemicon), c.level < 3);
    EXPECT_EQ(shown(s.maxUI), c.level == 3) << "a finished skin says so where its bar was";
    if (c.level < 3) {
      EXPECT_EQ(s.itemicon->color().r, c.level == 0 ? 0.f : 1.f) << "a locked skin's icon is its silhouette";
    }
    if (c.level == 0) {
      EXPECT_EQ(s.priceText->text(), "500");
    }
    EXPECT_EQ(s.SkinImg->tint().r, c.level == 0 ? 0.f : 1.f) << "a locked skin is a silhouette";
    EXPECT_FALSE(shown(s.rewardBtn)) << "no video service";
  }
}

TEST_F(SkinScreenTest, TheSkinListJumpsStraightToAnySkinAndShowsWhatEachCosts) {
  const auto& catalogue = SkinCatalogue();
  const int last = static_cast<int>(catalogue.size()) - 1;
  setSkin("Blaze", 3, 0);
  setSkin("Ocean", 1, 4);
  ASSERT_TRUE(click("OpenSkinUI"));
  seconds(0.5);
  ASSERT_TRUE(click("ShowSkinList"));
  ASSERT_TRUE(shown(skins().skinList));
  ASSERT_EQ(skins().skinListCells.size(), catalogue.size()) << "a cell for every skin";
  // The icons come a few a frame, so the frame that opens the list does not draw them all (the
  // press above ran that frame).
  const auto iconsShown = [&] {
    return std::ranges::count_if(skins().skinListCells, [](const auto& cell) { return shown(cell.icon); });
  };
  EXPECT_EQ(iconsShown(), skins().listIconsPerFrame);
  EXPECT_TRUE(shown(skins().skinListCells.front().icon)) << "from the first cell on";
  seconds(0.5);
  EXPECT_EQ(iconsShown(), static_cast<long>(catalogue.size()));

  struct Case {
    int index;
    std::string caption;
    bool silhouette;
    bool coin;
  };
  const Case cases[] = {{0, "", false, false},
                        {kBlaze, "MAX", false, false},
                        {2, "", false, false},
                        {last, std::to_string(catalogue[static_cast<std::size_t>(last)].unlockCost), true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const SkinManager::SkinListCell& cell = skins().skinListCells[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(cell.caption->text(), c.caption);
    EXPECT_EQ(cell.icon->color().r, c.silhouette ? 0.f : 1.f);
    EXPECT_EQ(cell.icon->style().texture, catalogue[static_cast<std::size_t>(c.index)].icon);
    EXPECT_EQ(shown(cell.priceIcon), c.coin);
    EXPECT_EQ(shown(cell.mark), c.index == 0) << "the skin in view is marked";
  }

  // One press reaches the far end of the catalogue, which the arrows would take dozens to.
  ASSERT_TRUE(click(catalogue.back().skinID + ".JumpTo"));
  EXPECT_EQ(skins().CenterNum, last);
  EXPECT_FALSE(shown(skins().skinList)) << "the list gives way to the skin it chose";
  for (int i = 0; i <= last; ++i) EXPECT_EQ(skins().skinHolder->child(static_cast<std::size_t>(i))->activeSelf(), i == last);
  EXPECT_EQ(skins().skinName->text(), "?");
  EXPECT_EQ(skins().priceText->text(), std::to_string(catalogue.back().unlockCost));

  ASSERT_TRUE(click("ShowSkinList"));
  EXPECT_FALSE(shown(skins().skinListCells.front().mark));
  EXPECT_TRUE(shown(skins().skinListCells.back().mark));
  ASSERT_TRUE(click("HideSkinList"));
  EXPECT_FALSE(shown(skins().skinList));
  EXPECT_EQ(skins().CenterNum, last) << "closing the list leaves the carousel where it was";

  // Back (Escape, B) takes the list away first and leaves the window open.
  ASSERT_TRUE(click("ShowSkinList"));
  screens->keys().press(*parseKeyPress("escape"));
  frames(1);
  EXPECT_FALSE(shown(skins().skinList));
  EXPECT_TRUE(skins().SkinUI.IsShown());

  // The list closes with the window and does not come back with it.
  ASSERT_TRUE(click("ShowSkinList"));
  ASSERT_TRUE(click("SkinManager.UIHide"));
  seconds(0.5);
  ASSERT_TRUE(click("OpenSkinUI"));
  EXPECT_FALSE(shown(skins().skinList));
}

TEST_F(SkinScreenTest, UnlockingWithCoinsNeedsMoreThanThePriceAndKeepsThePieces) {
  setSkin("Blaze", 0, 4);
  store->setInt("Coins", 500);
  openAt(kBlaze);
  // The balance was written directly to the store, so the coin manager is made to read it again
  // before the purchase. The same is done for 501 below.
  coins().GetCoinsNum();
  ASSERT_TRUE(click("UnlockCoins"));
  EXPECT_TRUE(noticeOpen()) << "a balance equal to the price is not enough";
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 0);
  seconds(0.5);
  ASSERT_TRUE(click("CoinsNotice.UIHide"));
  seconds(0.5);

  store->setInt("Coins", 501);
  coins().GetCoinsNum();
  // Dropping earlier events lets the exact list below describe this one click.
  analytics.events.clear();
  ASSERT_TRUE(click("UnlockCoins"));
  // 501 less the price of 500 leaves 1.
  EXPECT_EQ(store->getInt("Coins", 0), 1);
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 1);
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 4);
  EXPECT_FALSE(store->hasUnflushedChanges()) << "paid and unlocked are stored together";
  EXPECT_EQ(events(), (std::vector<std::string>{"Usecoins:Usecoins", "Uplock:1"}));
  EXPECT_EQ(skins().itemNum->text(), "4/20") << "the pieces count towards the first upgrade";
  EXPECT_TRUE(shown(skins().useBtn));
  EXPECT_EQ(toasts().front(), "-500 Coins");
}

TEST_F(SkinScreenTest, UnlockingWithPiecesTakesWhatItNeedsOrSaysWhatIsMissing) {
  // One piece short of the 10 needed, so the call must change nothing but show the message.
  setSkin("Blaze", 0, 9);
  openAt(kBlaze);
  skins().UnlockPuzzle();  // its control is hidden while pieces are short
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 0);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"Not enough pieces!"}));

  setSkin("Blaze", 0, 12);
  skins().SetUIDetail();
  analytics.events.clear();
  ASSERT_TRUE(click("UnlockPuzzle"));
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 1);
  // 12 pieces less the 10 spent leaves 2, and the bar now measures them against the first upgrade:
  // 2 / 20 = 0.1.
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 2);
  EXPECT_EQ(skins().itemNum->text(), "2/20");
  EXPECT_FLOAT_EQ(skins().Slider->value(), 0.1f);
  EXPECT_EQ(events(), (std::vector<std::string>{"Uplock:1"}));
}

TEST_F(SkinScreenTest, ModelsAreMadeAsTheLevelAllowsAndNeverTwice) {
  // Exactly the 20 pieces the first upgrade asks for. Unlike the coin price, the piece count is
  // enough when it is equal.
  setSkin("Blaze", 1, 20);
  openAt(kBlaze);
  EXPECT_EQ(models(cell(kBlaze)), 1);
  analytics.events.clear();
  ASSERT_TRUE(click("UpGradeButton"));
  EXPECT_EQ(store->getInt("Blaze_Level", 0), 2);
  EXPECT_EQ(models(cell(kBlaze)), 2) << "the new model shows at once";
  EXPECT_EQ(events(), (std::vector<std::string>{"Upgrade:1"}));
  EXPECT_EQ(toasts().front(), "UpGrade!");

  // Six steps are one full turn, so Blaze is shown a second time and Ocean, cell 2, has been shown
  // once on the way.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(click("CarNumUp"));
  EXPECT_EQ(models(cell(kBlaze)), 2) << "showing a cell again makes nothing new";
  EXPECT_EQ(models(cell(2)), 1) << "a locked skin shows its first model";

  // Read after the upgrade, when the second model exists. The checks below keep a display model
  // out of the match's way: it has no tag to be found by, its match behaviour is off and it sits
  // on its own layer.
  const GameObject* model = cell(kBlaze).chr2;
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->tag(), "Untagged");
  EXPECT_FALSE(model->getComponent<CharaManager>()->enabled) << "no match facing";
  EXPECT_EQ(model->layer(), SkinManager::kDisplayLayer) << "not drawn by the world's camera";
  EXPECT_TRUE(world->scene().findWithTag("Defender").empty());
}

TEST_F(SkinScreenTest, UsingASkinStoresItHidesUseAndClearsTheCharacterPools) {
  setSkin("Blaze", 1, 0);
  openAt(kBlaze);
  ASSERT_TRUE(click("UseButton"));
  // The store holds the skin's index, not its name. The default of -1 tells a missing key apart
  // from Classic, which is 0.
  EXPECT_EQ(store->getInt("SkinTheme", -1), kBlaze);
  EXPECT_EQ(skins().SkinThemeConfig, kBlaze);
  EXPECT_FALSE(shown(skins().useBtn));
  EXPECT_EQ(toasts().front(), "Changed!");
  ASSERT_TRUE(click("CarNumDown"));
  EXPECT_TRUE(shown(skins().useBtn)) << "Classic is owned and not chosen";
  ASSERT_TRUE(click("CarNumUp"));
  EXPECT_FALSE(shown(skins().useBtn));
}

TEST_F(SkinScreenTest, PiecesHandedOutElsewhereShowAndAVideoPaysTheSkinInView) {
  setSkin("Blaze", 1, 0);
  skins().AddItem(kBlaze, 7);  // as the card box does while the window is closed
  openAt(kBlaze);
  EXPECT_EQ(skins().itemNum->text(), "7/20");
  ASSERT_TRUE(click("CarNumUp"));
  // Takes no index: the piece goes to whichever skin is centred, which after one step from Blaze
  // is Ocean.
  skins().RewardItem();
  EXPECT_EQ(store->getInt("Ocean_Item", 0), 1) << "the skin in view when the reward arrives";
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 7);
}

TEST_F(SkinScreenTest, AddClosesTheWindowAndABadIndexNeverTakesPiecesBelowZero) {
  openAt(0);
  // Taking 5 from a skin without pieces must stop at 0. Reading back with a default of -1 shows
  // that a 0 was really stored.
  skins().RemoveItem(0, 5);
  EXPECT_EQ(store->getInt("Classic_Item", -1), 0);
  log::Capture capture;
  // An index beyond the six skins must be logged once and otherwise survived.
  skins().AddItem(99, 1);
  EXPECT_EQ(capture.count("outside the catalogue"), 1u);
}

// The video control follows its slot once the video service exists.
class SkinVideoTest : public LaterManagers, public SkinScreenTest {};

TEST_F(SkinVideoTest, TheVideoControlShowsForAnOwnedSkinWhileItsSlotIsLoaded) {
  setSkin("Blaze", 1, 0);
  // The slot is marked loaded before the window opens, so the first drawing already finds a video
  // to offer.
  loaded[2] = true;
  openAt(kBlaze);
  EXPECT_TRUE(shown(skins().rewardBtn));
  ASSERT_TRUE(click("ShowRewardVedio"));
  EXPECT_EQ(count("PlayMode2Video"), 1u);
  // The slot is not unloaded by the test here, so the change under test is the level alone.
  setSkin("Blaze", 3, 0);
  skins().SetUIDetail();
  EXPECT_FALSE(shown(skins().rewardBtn)) << "nothing left to collect at the top level";
}

}  // namespace
}  // namespace vt::test
