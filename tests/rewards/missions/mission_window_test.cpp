// The mission window in the real game: opened from the HUD, one cell per mission, the badge on the
// HUD's button, collecting tiers, and the counts the match makes.
#include "economy/economy_test_support.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "window_kit/screen_support.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vt::test {
namespace {

// Looks at the whole parent chain, so a widget that is switched on inside a hidden window counts
// as not shown.
bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

// Opens the mission window through the same taps a player makes and reads cells, badge and store.
// Tests that need an older save write the counters and tiers to the store first, then open the
// window so that its cells show them.
class MissionWindowTest : public EconomyTest {
 protected:
  explicit MissionWindowTest(const ScreensLaunch& launch = ScreensLaunch()) : EconomyTest(launch) {}

  MissionManager& missions() { return *MissionManager::Instance; }
  // Missions are numbered from 0, and at() throws on a number outside the list.
  MissionItem& cell(int i) { return *missions().MissionList.at(static_cast<std::size_t>(i)); }
  /// The badge's own state; the HUD it sits on may be hidden.
  bool badge() { return IsShown(missions().pointAni); }
  bool windowOpen() { return missions().UI.IsShown(); }
  // A failed ASSERT leaves only this helper; the calling test carries on, so its later checks may
  // fail as well.
  void openFromHud() {
    ASSERT_TRUE(click("GameStart"));
    ASSERT_TRUE(click("OpenMissionUI"));
    ASSERT_TRUE(windowOpen());
  }
  void collect(int i) { ASSERT_TRUE(click("MissionItem" + std::to_string(i) + ".GetReward")); }
  // A missing key reads as -1, which keeps it apart from a stored 0.
  int saved(const std::string& key) { return store->getInt(key, -1); }
};

TEST_F(MissionWindowTest, AFreshPlayerSeesEveryMissionAtItsFirstTier) {
  openFromHud();
  EXPECT_TRUE(gateClosed());
  const char* texts[] = {"Pass level 15",    "Hit goal 50 times", "Unlock 5 skins", "Upgrade skin 5 times",
                         "Send-off 5 times", "Open box 5 times",  "Share 10 times"};
  ASSERT_EQ(missions().MissionList.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cell(i).missionLable->text(), texts[i]);
    EXPECT_EQ(cell(i).missionNumLable->text(), "0");
    EXPECT_EQ(cell(i).gemNumTxt->text(), "10");
    EXPECT_EQ(cell(i).Bar->value(), 0.f);
    EXPECT_FALSE(shown(cell(i).rewardBtn));
    EXPECT_EQ(cell(i).missionIcon->color(), cell(i).icon1.color);
  }
  EXPECT_FALSE(badge());

  seconds(0.5);
  // Drops the cues from opening the window, so that the list below holds just the sound of
  // closing.
  audio.clear();
  ASSERT_TRUE(click("MissionManager.UIHide"));
  // Taps must be let through right after the click, while the window itself is expected to be gone
  // only half a second later.
  EXPECT_FALSE(gateClosed()) << "the match takes taps again";
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  seconds(0.5);
  EXPECT_FALSE(windowOpen());
}

TEST_F(MissionWindowTest, TheBarShowsTheCounterOverTheTarget) {
  store->setInt("missionNum0", 7);
  store->setInt("missionNum3", 44);
  // Tiers count from 0, so 3 is the fourth: target 45, reward 40. With 44 counted the bar stands
  // at 44 / 45 and there is nothing to collect yet.
  store->setInt("missionRLv3", 3);
  store->setInt("missionLv3", 3);
  openFromHud();
  EXPECT_FLOAT_EQ(cell(0).Bar->value(), 7.f / 15.f);
  EXPECT_EQ(cell(0).missionNumLable->text(), "7");
  EXPECT_FLOAT_EQ(cell(3).Bar->value(), 44.f / 45.f);
  EXPECT_EQ(cell(3).missionLable->text(), "Upgrade skin 45 times");
  EXPECT_EQ(cell(3).gemNumTxt->text(), "40");
  EXPECT_FALSE(shown(cell(3).rewardBtn)) << "one short of the target";
}

TEST_F(MissionWindowTest, FiveThousandGoalsCollectFiveTiersInARow) {
  // 5000 is the last tier's target, so the earlier ones are met too. Targets are compared with the
  // running total, and the five rewards add up to 10 + 20 + 30 + 40 + 50 = 150.
  store->setInt("missionNum1", 5000);
  openFromHud();
  const int before = coins().coinNum;
  const int paid[] = {10, 20, 30, 40, 50};
  int total = 0;
  for (int tier = 0; tier < 5; ++tier) {
    SCOPED_TRACE(tier);
    EXPECT_TRUE(shown(cell(1).rewardBtn)) << "every target is met by the running total";
    EXPECT_EQ(badge(), tier < 4) << "the last tier never shows the badge";
    EXPECT_EQ(cell(1).gemNumTxt->text(), std::to_string(paid[tier]));
    collect(1);
    total += paid[tier];
    EXPECT_EQ(coins().coinNum, before + total);
  }
  EXPECT_FALSE(shown(cell(1).rewardBtn)) << "complete";
  EXPECT_FALSE(badge());
  EXPECT_EQ(cell(1).Bar->value(), 1.f);
  EXPECT_EQ(cell(1).missionLable->text(), "Hit goal 5000 times") << "the last target stays";
  EXPECT_EQ(cell(1).missionIcon->color(), cell(1).icon3.color);
  // The two stored numbers part at the end: missionLv counts the tiers collected and reaches 5,
  // while missionRLv is the tier on show and stops at the last one, 4.
  EXPECT_EQ(saved("missionLv1"), 5);
  EXPECT_EQ(saved("missionRLv1"), 4);
  EXPECT_EQ(saved("missionNum1"), 5000) << "collecting never takes from the counter";
  // Held in a variable so that begin() and end() come from the same list.
  const std::vector<std::string> played = cues();
  EXPECT_EQ(std::count(played.begin(), played.end(), "Getcoin"), 5);
}

TEST_F(MissionWindowTest, TheMedalFollowsTheMissionLevelAndKeepsItsLastPictureOnThreeAndFour) {
  const struct {
    int level;
    // The order of the steps is part of the test. Levels 3 and 4 set no picture of their own, so 4
    // shows the complete medal after 5 but the low one after 1.
    int medal;  // 1 low, 2 middle, 3 complete
  } steps[] = {{0, 1}, {2, 2}, {3, 2}, {5, 3}, {4, 3}, {1, 1}, {4, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.level);
    store->setInt("missionLv2", step.level);
    // The count of 0 changes nothing; the call is there to make the cell redraw from the level
    // just stored.
    missions().SetMissionNum(2, 0);
    const UiBox* looks[] = {&cell(2).icon1, &cell(2).icon2, &cell(2).icon3};
    EXPECT_EQ(cell(2).missionIcon->color(), looks[step.medal - 1]->color);
  }
}

// There is one badge for seven missions, and it isn't worked out from all of them. A ready cell
// turns it on, a collection or a ready last tier turns it off, and a cell short of its target
// leaves it as it was.
TEST_F(MissionWindowTest, TheBadgeFollowsTheLastCellRefreshedOrCollected) {
  for (int i = 0; i < 4; ++i) missions().AddMissionNum(2);
  EXPECT_FALSE(badge()) << "4 of 5";
  missions().AddMissionNum(2);
  EXPECT_TRUE(badge()) << "counted with the window closed";
  missions().AddMissionNum(1);
  EXPECT_TRUE(badge()) << "a cell short of its target leaves it";

  // Puts mission 6 on its last tier with the target met. Refreshing it clears the badge even
  // though mission 2 is still waiting to be collected.
  store->setInt("missionNum6", 50);
  store->setInt("missionRLv6", 4);
  store->setInt("missionLv6", 4);
  missions().AddMissionNum(6);
  EXPECT_FALSE(badge()) << "a ready last tier hides it";

  // Five counts meet mission 5's first target and bring the badge back, so that the collection
  // below has something to hide.
  for (int i = 0; i < 5; ++i) missions().AddMissionNum(5);
  ASSERT_TRUE(badge());
  openFromHud();
  EXPECT_TRUE(shown(cell(2).rewardBtn));
  EXPECT_TRUE(shown(cell(5).rewardBtn));
  EXPECT_TRUE(shown(cell(6).rewardBtn)) << "the last tier is still to collect";
  collect(5);
  EXPECT_FALSE(badge()) << "any collection hides it, though mission 2 is ready";
  EXPECT_TRUE(shown(cell(2).rewardBtn));
}

// Allows half a unit over each edge, so that rounding in the layout doesn't fail the test.
bool inside(const ui::Rect& inner, const ui::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}
// Two boxes are apart once they are separated along one axis; edges that just touch pass.
bool apart(const ui::Rect& a, const ui::Rect& b) {
  return a.y + a.h <= b.y || b.y + b.h <= a.y || a.x + a.w <= b.x || b.x + b.w <= a.x;
}

// Every cell with a tier ready, on a tall and a wide screen.
class MissionLayoutTest : public MissionWindowTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(MissionLayoutTest, SevenCellsFitThePanelAndTheirPartsKeepApart) {
  // The screens and the input are told the size separately. Both have to agree before the window
  // is opened by taps.
  screens->resize(GetParam());
  world->scene().input().setScreenSize(GetParam());
  // Enough to meet each mission's first target, so the collect buttons are on show and take part
  // in the overlap checks.
  for (int i = 0; i < 7; ++i) store->setInt("missionNum" + std::to_string(i), 10'000);
  openFromHud();
  seconds(0.5);
  ui::Canvas& canvas = screens->canvas();
  // Brings the layout up to date after the wait; the rectangles below are read from it.
  canvas.update();
  const ui::Rect screen{0, 0, canvas.size().x, canvas.size().y};
  const ui::Rect panel = missions().UI.content()->worldRect();
  EXPECT_TRUE(inside(panel, screen));
  EXPECT_TRUE(inside(missions().UI.closeButton()->worldRect(), screen));
  std::vector<ui::Rect> cells;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const MissionItem& item = cell(i);
    const ui::Rect box = item.missionIcon->parent()->worldRect();
    EXPECT_TRUE(inside(box, panel));
    const ui::Rect parts[] = {item.missionIcon->worldRect(), item.missionLable->worldRect(), item.Bar->worldRect(),
                              item.gemNumTxt->parent()->worldRect(), item.rewardBtn.get()->worldRect()};
    for (std::size_t a = 0; a < std::size(parts); ++a) {
      EXPECT_TRUE(inside(parts[a], box)) << "part " << a;
      // Starting at a + 1 compares each pair once and never a part with itself: five parts give
      // ten pairs.
      for (std::size_t b = a + 1; b < std::size(parts); ++b) EXPECT_TRUE(apart(parts[a], parts[b])) << a << " " << b;
    }
    // Each cell is checked against the ones before it, 0 + 1 + ... + 6 = 21 pairs in the end.
    for (const ui::Rect& other : cells) EXPECT_TRUE(apart(box, other));
    cells.push_back(box);
  }
}

// 540 / 960 is 9:16 and 720 / 960 is 3:4. GoogleTest accepts only letters, digits and underscores
// in these names, hence the x in place of a colon.
INSTANTIATE_TEST_SUITE_P(Missions, MissionLayoutTest, ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 960}),
                         [](const auto& info) { return info.param.x == 540 ? std::string("Tall9x16") : std::string("Wide3x4"); });

class MissionMatchTest : public MissionWindowTest {
 protected:
  // The counter starts at 12, below the level about to be played. Adding one would give 13, so a
  // result of 16 can only come from raising it to the level's number.
  MissionMatchTest() : MissionWindowTest(ScreensLaunch{.seed = [](Store& s) {
    s.setInt("LEVEL_PLAYED", 16);
    s.setInt("missionNum0", 12);
  }}) {}
};

TEST_F(MissionMatchTest, PassingALevelRaisesThePassCounterToItsNumberAndGoalsCountOneEach) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  ASSERT_EQ(gm().Level, 16);
  // Taken before the level is passed, as the number of goals to expect: one for each ball.
  const int balls = static_cast<int>(gm().BallsList.size());
  passLevel();
  EXPECT_EQ(saved("missionNum0"), 16) << "raised to the level, not by one";
  EXPECT_EQ(saved("missionNum1"), balls);
  EXPECT_TRUE(badge()) << "target 15 met";
  // badge() looks at the badge's own state; this also needs the HUD around it to be visible.
  EXPECT_TRUE(shown(missions().pointAni)) << "on the HUD's mission button";

  // Puts the counter well above the next level's number, so passing that level must not pull it
  // down.
  store->setInt("missionNum0", 40);
  ASSERT_TRUE(click("PlayNext"));
  seconds(0.3);
  passLevel();
  EXPECT_EQ(saved("missionNum0"), 40) << "a level below the counter leaves it";
}

class DamagedTierTest : public MissionWindowTest {
 protected:
  // Mission 3 gets a tier above the range and mission 4 one below it, both seeded before launch as
  // a damaged save would hold them.
  DamagedTierTest() : MissionWindowTest(ScreensLaunch{.seed = [](Store& s) {
    s.setInt("missionRLv3", 9);
    s.setInt("missionLv3", 9);
    s.setInt("missionNum3", 100);
    s.setInt("missionRLv4", -5);
  }}) {}
};

TEST_F(DamagedTierTest, AStoredTierOutsideZeroToFourShowsTheNearestTier) {
  openFromHud();
  // Tier 9 is read as 4, with target 60 and reward 50. The counter of 100 would be enough, but the
  // stored level 9 counts as complete, so no button appears. Mission 4's -5 is read as tier 0,
  // with target 5 and reward 10.
  EXPECT_EQ(cell(3).missionLable->text(), "Upgrade skin 60 times");
  EXPECT_EQ(cell(3).gemNumTxt->text(), "50");
  EXPECT_FALSE(shown(cell(3).rewardBtn)) << "read as complete";
  EXPECT_EQ(cell(4).missionLable->text(), "Send-off 5 times");
  EXPECT_EQ(cell(4).gemNumTxt->text(), "10");
}

}  // namespace
}  // namespace vt::test
