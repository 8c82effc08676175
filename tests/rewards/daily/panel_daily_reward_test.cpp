/*
 * Runs the daily reward panel inside the game with the date fixed at 7 March. Each fixture seeds a
 * save with a last collection and a streak, launches, and finds the panel open or closed
 * accordingly. The tests then tap the collect button or a cell and check coins, stored streak,
 * reported events and what is shown.
 */
#include "rewards/daily/panel_daily_reward.hpp"

#include "economy/economy_test_support.hpp"
#include "platform/services/local_date.hpp"

namespace vt::test {
namespace {

// False for an empty handle and for a widget hidden by one of its parents.
bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

// The date is the device's before anything of the game is made.
struct OnTheSeventhOfMarch {
  OnTheSeventhOfMarch() { services::registerLocalDate(&date); }
  ~OnTheSeventhOfMarch() { services::registerLocalDate(nullptr); }
  services::FixedLocalDate date{{2026, 3, 7}};
};

// The keys are removed before they are set, so an empty argument means the key is absent. The
// lambda runs later and copies only the pointers, so record and streak must outlive the call, as
// string literals do.
ScreensLaunch saved(const char* record, const char* streak, bool firstOpen = true) {
  return {.deviceLanguage = "English",
          .seed =
              [=](Store& save) {
                save.remove("daily_reward_time");
                save.remove("daily_reward_day");
                save.remove("FirstOpen");
                if (*record) save.setString("daily_reward_time", record);
                if (*streak) save.setString("daily_reward_day", streak);
                if (firstOpen) save.setInt("FirstOpen", 1);
              },
          .dailyRewardDue = true};
}

// The order of the bases matters: they are built left to right, so the date is registered before
// EconomyTest launches the game, and it is unregistered only after the game is gone.
class DailyPanelTest : public OnTheSeventhOfMarch, public EconomyTest {
 protected:
  explicit DailyPanelTest(const ScreensLaunch& launch) : EconomyTest(launch) {}
  PanelDailyReward& panel() { return *PanelDailyReward::Instance; }
  bool open() { return shown(panel().RewardUI); }
  // Days 1 to 7 sit at index day - 1; the repeating cell is a field of its own.
  DailyRewardItem& cell(int day) { return day == 8 ? panel().reward_8 : panel().items[static_cast<std::size_t>(day - 1)]; }
};

struct ThirdDay : DailyPanelTest {
  // Last collected yesterday at streak 2, so day 3 is due.
  ThirdDay() : DailyPanelTest(saved("3_6", "2")) {}
};

TEST_F(ThirdDay, TheCollectButtonPaysTodayClosesThePanelAndReportsTheDay) {
  ASSERT_TRUE(open());
  EXPECT_TRUE(shown(cell(1).collectedMark));
  EXPECT_TRUE(shown(cell(2).collectedMark));
  EXPECT_TRUE(shown(cell(3).cover));
  EXPECT_FALSE(shown(cell(4).cover));
  EXPECT_EQ(cell(3).reward_lab->text(), "X 100");
  seconds(0.5);
  ASSERT_TRUE(click("on_get_reward"));
  EXPECT_FALSE(open());
  EXPECT_EQ(store->getInt("Coins", 0), 100);
  EXPECT_EQ(store->getString("daily_reward_day", ""), "3");
  EXPECT_EQ(store->getString("daily_reward_time", ""), "3_7");
  EXPECT_EQ(store->getInt("NewDay", -1), 0);
  EXPECT_EQ(events(), std::vector<std::string>{"Day3:Day3"});
  EXPECT_EQ(toasts().front(), "+100 Coins");
  EXPECT_EQ(cues().back(), "Getcoin");
}

TEST_F(ThirdDay, TappingTheCellCollectsItAndTheButtonThenOnlyCloses) {
  seconds(0.5);
  ASSERT_TRUE(click("Day3.OnPointerClick"));
  EXPECT_TRUE(open()) << "a tap on the cell leaves the panel open";
  EXPECT_EQ(store->getInt("Coins", 0), 100);
  EXPECT_FALSE(shown(cell(3).cover));
  // Day 4 isn't due and day 3 has just been paid; both taps land, yet the coins must stay at 100.
  ASSERT_TRUE(click("Day4.OnPointerClick"));
  ASSERT_TRUE(click("Day3.OnPointerClick"));
  EXPECT_EQ(store->getInt("Coins", 0), 100) << "a collected cell and a cell not due pay nothing";
  ASSERT_TRUE(click("on_get_reward"));
  EXPECT_FALSE(open());
  EXPECT_EQ(store->getInt("Coins", 0), 100);
  // The streak is 3 after the tap, so the button names 3 + 1 = 4 although it pays nothing.
  EXPECT_EQ(events(), std::vector<std::string>{"Day4:Day4"}) << "the button reports the cell after the streak";
}

struct WeekDone : DailyPanelTest {
  // Yesterday's collection came with a full week, which makes the repeating cell due.
  WeekDone() : DailyPanelTest(saved("3_6", "7")) {}
};

TEST_F(WeekDone, TheRepeatingCellTakesTheSeventhsPlaceAndReportsNine) {
  EXPECT_FALSE(shown(cell(7).cell));
  EXPECT_TRUE(shown(cell(8).cell));
  EXPECT_TRUE(shown(cell(8).cover));
  EXPECT_EQ(cell(8).reward_lab->text(), "X 400");
  seconds(0.5);
  ASSERT_TRUE(click("on_get_reward"));
  EXPECT_EQ(store->getInt("Coins", 0), 400);
  EXPECT_EQ(store->getString("daily_reward_day", ""), "7");
  // The reported number is not the cell's: cell 8 goes out as Day9.
  EXPECT_EQ(events(), std::vector<std::string>{"Day9:Day9"});
}

struct CollectedToday : DailyPanelTest {
  // The stored date is today's, so nothing is due.
  CollectedToday() : DailyPanelTest(saved("3_7", "7")) {}
};

TEST_F(CollectedToday, ThePanelStaysClosed) {
  EXPECT_FALSE(open());
  EXPECT_FALSE(shown(cell(8).cover));
}

struct FirstLaunch : DailyPanelTest {
  // Leaves FirstOpen out of the save as well; the launch itself has to store the 1 that the test
  // looks for.
  FirstLaunch() : DailyPanelTest(saved("", "", false)) {}
};

TEST_F(FirstLaunch, ThePanelShowsDayOneAsTheSceneHasIt) {
  EXPECT_TRUE(open());
  EXPECT_EQ(store->getInt("FirstOpen", 0), 1);
  EXPECT_TRUE(shown(cell(1).cover));
}

}  // namespace
}  // namespace vt::test
