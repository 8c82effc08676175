/*
 * Checks the daily reward calendar's rules without a screen: which of the eight cells are
 * collected, due or locked, what a collection stores, and when the date is read. Each run puts a
 * last collection into an in-memory store, registers a fixed date and only then builds a proxy,
 * which judges the streak from those two. The store and the date are registered globally, so the
 * fixture takes both back at the end. A last test covers the parser for ISO dates.
 */
#include "rewards/daily/dialy_reweard_proxy.hpp"

#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/services/local_date.hpp"
#include "platform/store/store.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt {
namespace {

using services::CalendarDate;

class CalendarTest : public ::testing::Test {
 protected:
  // The store already exists here, because members are initialised before the constructor's body.
  // The destructor likewise unregisters both pointers before the members they point to go away.
  CalendarTest() { SavedState::attach(store.get()); }
  ~CalendarTest() override {
    services::registerLocalDate(nullptr);
    SavedState::attach(nullptr);
  }

  /// A run on `today` with the last collection `record` ("month_day", empty for none) at `streak`.
  DialyReweardProxy& run(CalendarDate today, const std::string& record = "", const std::string& streak = "") {
    // An empty argument leaves the stored key as it is instead of clearing it, so a caller that
    // wants no record must empty the store first.
    if (!record.empty()) store->setString("daily_reward_time", record);
    if (!streak.empty()) store->setString("daily_reward_day", streak);
    date.emplace(today);
    services::registerLocalDate(&*date);
    proxy = std::make_unique<DialyReweardProxy>();
    return *proxy;
  }
  // Cells 1 to 7 are the week and 8 is the repeating one. Needs a run() before it, as proxy is
  // null until then.
  std::vector<E_Reward> cells() const {
    std::vector<E_Reward> out;
    for (int day = 1; day <= 8; ++day) out.push_back(proxy->RewardState(day));
    return out;
  }

  std::unique_ptr<Store> store = Store::inMemory();
  std::optional<services::FixedLocalDate> date;
  std::unique_ptr<DialyReweardProxy> proxy;
};

// Short names keep a table row readable as a picture of the eight cells.
constexpr E_Reward N = E_Reward::no_reward;
constexpr E_Reward H = E_Reward::has_reward;
constexpr E_Reward A = E_Reward::already_reward;

TEST_F(CalendarTest, WhatIsDueFollowsTheLastCollection) {
  struct Case {
    const char* what;
    CalendarDate today;
    const char* record;
    const char* streak;
    bool due;
    std::vector<E_Reward> cells;
    // Whether the stored date is still there once the proxy has been built.
    bool kept;
  };
  // The record has a month and a day but no year. With 3_7 at streak 3, 8 March is the next day,
  // so cells 1 to 3 are collected and 4 is due; 9 March is two days on, so the record goes and
  // cell 1 is due. A streak that can't be read restarts at cell 1 too, but its valid date stays in
  // the store.
  const Case cases[] = {
      {"nothing stored", {2026, 3, 7}, "", "", true, {H, N, N, N, N, N, N, N}, false},
      {"collected today", {2026, 3, 7}, "3_7", "3", false, {A, A, A, N, N, N, N, N}, true},
      {"collected yesterday", {2026, 3, 8}, "3_7", "3", true, {A, A, A, H, N, N, N, N}, true},
      {"a missed day restarts", {2026, 3, 9}, "3_7", "3", true, {H, N, N, N, N, N, N, N}, false},
      {"April has 30 days", {2026, 5, 1}, "4_30", "2", true, {A, A, H, N, N, N, N, N}, true},
      {"over the new year", {2027, 1, 1}, "12_31", "1", true, {A, H, N, N, N, N, N, N}, true},
      {"February has 28 days, leap year too", {2028, 3, 1}, "2_28", "1", true, {A, H, N, N, N, N, N, N}, true},
      {"a 29 February breaks the streak", {2028, 3, 1}, "2_29", "4", true, {H, N, N, N, N, N, N, N}, false},
      {"a week done: the repeating cell", {2026, 6, 2}, "6_1", "7", true, {A, A, A, A, A, A, A, H}, true},
      {"the year is ignored", {2031, 3, 7}, "3_7", "5", false, {A, A, A, A, A, N, N, N}, true},
      {"a streak that is no number is none", {2026, 3, 8}, "3_7", "x", true, {H, N, N, N, N, N, N, N}, true},
      {"a date of three parts is no record", {2026, 3, 8}, "3_7_1", "3", true, {H, N, N, N, N, N, N, N}, false},
      {"a month past 12 is no record", {2026, 3, 8}, "13_7", "3", true, {H, N, N, N, N, N, N, N}, false},
      {"a date that is no number is no record", {2026, 3, 8}, "a_b", "3", true, {H, N, N, N, N, N, N, N}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this a row with an empty record would inherit the one before it.
    store->removeAll();
    log::Capture quiet;
    run(c.today, c.record, c.streak);
    EXPECT_EQ(proxy->HasRewardDay(), c.due);
    EXPECT_EQ(cells(), c.cells);
    EXPECT_EQ(store->has("daily_reward_time"), c.kept && *c.record) << "a broken streak is deleted at once";
  }
}

TEST_F(CalendarTest, ACollectionStoresTodayAndTheStreakStopsAtSeven) {
  run({2026, 3, 8}, "3_7", "3").GetReward();
  EXPECT_EQ(store->getString("daily_reward_time", ""), "3_8");
  EXPECT_EQ(store->getString("daily_reward_day", ""), "4");
  EXPECT_FALSE(proxy->HasRewardDay());
  EXPECT_EQ(proxy->RewardState(4), A);

  // The day after a full week: the date moves on to 3_9 while the streak holds at 7, which keeps
  // the repeating cell next in line.
  run({2026, 3, 9}, "3_8", "7").GetReward();
  EXPECT_EQ(store->getString("daily_reward_day", ""), "7");
  EXPECT_EQ(store->getString("daily_reward_time", ""), "3_9");
  EXPECT_EQ(proxy->AlreadyGetWard(), 7);
}

TEST_F(CalendarTest, TheDateIsReadOncePerRun) {
  date.emplace(CalendarDate{2026, 3, 7});
  services::registerLocalDate(&*date);
  DialyReweardProxy& first = DialyReweardProxy::Instance();
  // emplace() rebuilds the date in the optional's own storage, so the registered pointer now gives
  // the 8th. The living instance still holds the 7th, and only EndRun() makes the next Instance()
  // read again.
  date.emplace(CalendarDate{2026, 3, 8});
  EXPECT_EQ(&DialyReweardProxy::Instance(), &first);
  EXPECT_EQ(first._curr_day, 7) << "a game left open past midnight keeps its day";
  DialyReweardProxy::EndRun();
  EXPECT_EQ(DialyReweardProxy::Instance()._curr_day, 8);
  // The instance is shared by the whole process, so it is dropped here rather than left for
  // another test.
  DialyReweardProxy::EndRun();
}

TEST(IsoDateTest, OnlyRealDatesAreRead) {
  EXPECT_EQ(services::ParseIsoDate("2026-03-07"), (CalendarDate{2026, 3, 7}));
  EXPECT_EQ(services::ParseIsoDate("2028-02-29"), (CalendarDate{2028, 2, 29}));
  // Covers a day past the month's end, months 0 and 13, missing zero padding and text that is no
  // date. 29 February passes for 2028 but not for 2026, so here the year counts, unlike in the
  // calendar's streak rule.
  for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "26-03-07", "2026-3-7", "today", ""}) {
    EXPECT_FALSE(services::ParseIsoDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace vt
