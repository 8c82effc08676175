#include "services/promo/app_parse_manager.hpp"
#include "services/promo/link_manager.hpp"
#include "services/promo/random_apps_manager.hpp"

#include "economy/economy_test_support.hpp"
#include "window_kit/screen_support.hpp"

namespace vt::test {
namespace {

TEST(AppList, PiecesAtCrAndLfTheHeaderSkippedAndShortLinesLeftOut) {
  log::Capture capture;
  const AppParseManager apps(std::string("id\tname\ticon\ta\ti\n"
                                         "1\tOne\tic1\thttps://g/one\thttps://a/one\r\n"
                                         "2\tShort\tic2\n"
                                         "3\tThree\tic3\thttps://g/three\thttps://a/three\textra"));
  ASSERT_EQ(apps.GetAppList().size(), 2u);
  EXPECT_EQ(apps.GetAppList()[0].name, "One");
  EXPECT_EQ(apps.GetAppList()[0].aaddres, "https://g/one&utm_source=rp_lumora");
  EXPECT_EQ(apps.GetAppList()[1].aaddres, "https://g/three&utm_source=rp_lumora");
  // The short row is the third line of the file, header included. The CR LF before it leaves an
  // empty piece between the two characters, which must not raise the line number to 4.
  EXPECT_EQ(capture.count("apps.tsv:3: expected at least 5 tab-separated fields"), 1u) << "the file's line";
  EXPECT_TRUE(AppParseManager(std::string("header only\n")).GetAppList().empty());
  EXPECT_TRUE(AppParseManager(std::nullopt).GetAppList().empty());
}

class PromoTest : public EconomyTest {
 protected:
  RandomAppsManager& apps() { return *RandomAppsManager::Instance; }
};

TEST_F(PromoTest, AShotShowsATileOnceInSixtyAndTheNextShotHidesIt) {
  ASSERT_EQ(apps().uiList.size(), 4u) << "the shipped list";
  int shown = 0;
  for (int shot = 0; shot < 6000; ++shot) {
    apps().RandomShowCtrl();
    shown += IsShown(apps().holder) ? 1 : 0;
  }
  // 6000 shots at one in sixty give about 100 showings, so the bounds leave wide room for chance.
  EXPECT_GT(shown, 50);
  EXPECT_LT(shown, 150);
  apps().Locked = true;
  apps().RandomAppsShow();
  // Unlocked, the very next shot would have hidden the tile.
  for (int shot = 0; shot < 100; ++shot) apps().RandomShowCtrl();
  EXPECT_TRUE(IsShown(apps().holder)) << "locked: shots change nothing";
}

TEST_F(PromoTest, ATappedTileOpensTheLinkWindowOnItsGame) {
  ASSERT_TRUE(click("GameStart"));
  // Picks entry 1 and shows the holder directly, so the test does not depend on the random draw.
  apps()._showIcon(1);
  SetShown(apps().holder, true);
  seconds(0.2);
  screenshot("promotion_tile");
  ASSERT_TRUE(click("OpenLinkNotice"));
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(LinkManager::instance->Address, apps().uiList[1]._info.aaddres);
  EXPECT_EQ(LinkManager::instance->iconimg->style().texture, "icon_Game_1");
  seconds(0.5);
  ASSERT_TRUE(click("LinkManager.UIHide"));
  EXPECT_FALSE(gateClosed());
}

}  // namespace
}  // namespace vt::test
