// The tuning run's bookkeeping: flags, the TSV, the answers workers send back, level ranges.
#include "tune/tune_command.hpp"
#include "tune/tune_level_summary.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::tune {
namespace {

// Level n of a stretch of rows: a field of its own unless `field` says which one it repeats.
LevelRow row(int level, double passRate, int field, bool winnable = true) {
  LevelRow r;
  r.params.level = level;
  r.params.entry = level;
  r.params.balls = 5 + field % 5;
  r.params.defenders = field / 5;
  r.params.turnSeconds = 10;
  r.outcome.runs = 100;
  r.outcome.passes = static_cast<int>(passRate);
  r.outcome.winnable = winnable;
  return r;
}

std::vector<unsigned> flagsOf(const std::vector<LevelRow>& rows) {
  std::vector<unsigned> flags;
  for (const LevelRow& r : rows) flags.push_back(r.flags);
  return flags;
}

// Where each criterion marks its wall is the criteria's test; here, that a drop is not one.
TEST(TuneFlags, WallsAreLevelsThatBreakACriterionNotDropsToTheNextLevel) {
  struct Case {
    std::vector<double> rates;
    std::vector<unsigned> flags;
  };
  const Case cases[] = {
      {{90, 30, 90}, {0, 0, 0}},          // a breather and a challenge
      {{90, 9, 90}, {0, kWall, 0}},       // under 10 %
      {{20, 20, 20}, {kWall, 0, 0}},      // three in a row under 25 %: the first is marked
  };
  for (const Case& c : cases) {
    std::vector<LevelRow> rows;
    for (std::size_t i = 0; i < c.rates.size(); ++i) rows.push_back(row(static_cast<int>(i) + 1, c.rates[i], static_cast<int>(i)));
    MarkFlags(rows);
    EXPECT_EQ(flagsOf(rows), c.flags) << "rates " << c.rates[0] << ", " << c.rates[1] << ", " << c.rates[2];
  }
}

TEST(TuneFlags, UnwinnableIsWhereThePerfectBotNeverPassed) {
  std::vector<LevelRow> rows = {row(1, 80, 0), row(2, 70, 1, false), row(3, 70, 2)};
  MarkFlags(rows);
  EXPECT_EQ(flagsOf(rows), (std::vector<unsigned>{0, kUnwinnable, 0}));
}

TEST(TuneFlags, PlateausAreTenLevelsInARowThatRepeatAFieldOfTheTenBefore) {
  // Levels cycling through `period` fields: from level period + 1 on, each repeats one.
  auto cycle = [](int levels, int period) {
    std::vector<LevelRow> rows;
    for (int i = 0; i < levels; ++i) rows.push_back(row(i + 1, 50, i % period));
    MarkFlags(rows);
    int marked = 0;
    for (const LevelRow& r : rows) marked += (r.flags & kPlateau) ? 1 : 0;
    return marked;
  };
  EXPECT_EQ(cycle(15, 5), 10);  // levels 6 to 15
  EXPECT_EQ(cycle(14, 5), 0);   // nine repeats are not yet a plateau
  EXPECT_EQ(cycle(30, 10), 20);
  EXPECT_EQ(cycle(30, 11), 0);  // a field last seen eleven levels back is new again
}

TEST(TuneFlags, FlagWordsAndTheTsvRow) {
  EXPECT_EQ(FlagText(0), "-");
  EXPECT_EQ(FlagText(kUnwinnable | kPlateau), "unwinnable,plateau");

  LevelRow r = row(7, 0, 3);
  r.params.keeper = 1;
  r.params.sway = true;
  r.outcome.runs = 20;
  r.outcome.passes = 9;
  r.outcome.medianSeconds = 12.345;
  r.outcome.shots = 6.5;
  r.outcome.perfectSeconds = 3.5;
  r.flags = kWall;
  r.params.levelNumber = 8;
  std::ostringstream out;
  WriteTsv({r}, out);
  r.outcome.practisedRuns = 20;
  r.outcome.practisedPasses = 17;
  WriteTsv({r}, out);
  const std::string header =
      "level\tentry\tlevel_number\tballs\tdefenders\tkeeper\tsway\tpasses\truns\tpass_rate\tmedian_seconds\tshots\t"
      "practised_passes\tpractised_runs\tpractised_rate\tperfect\tperfect_seconds\tflags\n";
  // Without practised runs their rate reads "-", not a rate of nothing played.
  EXPECT_EQ(out.str(), header + "7\t7\t8\t8\t0\t1\t1\t9\t20\t45.0\t12.35\t6.50\t0\t0\t-\tpassed\t3.50\twall\n" + header +
                           "7\t7\t8\t8\t0\t1\t1\t9\t20\t45.0\t12.35\t6.50\t17\t20\t85.0\tpassed\t3.50\twall\n");
}

TEST(TuneOutcome, TheWorkersAnswerReadsBackAsSent) {
  LevelOutcome o;
  o.setRuns(20, {13.0 / 3.0, 2.5, 9.75}, 111);
  o.winnable = true;
  o.perfectSeconds = 2.25;
  o.workSeconds = 0.125;
  o.practisedRuns = 12;
  o.practisedPasses = 7;
  const LevelOutcome back = LevelOutcome::parse(o.encode());
  EXPECT_EQ(back.practisedRuns, 12);
  EXPECT_EQ(back.practisedPasses, 7);
  EXPECT_EQ(back.runs, 20);
  EXPECT_EQ(back.passes, 3);
  EXPECT_EQ(back.medianSeconds, 13.0 / 3.0);
  EXPECT_EQ(back.passSeconds, (std::vector<double>{2.5, 13.0 / 3.0, 9.75}));
  EXPECT_EQ(back.shots, 5.55);
  EXPECT_EQ(back.winnable, o.winnable);
  EXPECT_EQ(back.perfectSeconds, o.perfectSeconds);
  EXPECT_EQ(back.workSeconds, o.workSeconds);
  const std::string sent = o.encode();
  for (const std::string& bad : {std::string("20 7"), sent.substr(0, sent.rfind(' ')), sent + " 4.5", sent + " x"}) {
    EXPECT_THROW(LevelOutcome::parse(bad), std::runtime_error) << bad;
  }
}

TEST(TuneOutcome, RunsGiveTheRateTheMedianAndTheMeanShots) {
  LevelOutcome o;
  o.setRuns(10, {8, 2, 5, 1, 7}, 38);
  EXPECT_EQ(o.passes, 5);
  EXPECT_EQ(o.passSeconds, (std::vector<double>{1, 2, 5, 7, 8}));
  EXPECT_EQ(o.medianSeconds, 5);
  EXPECT_DOUBLE_EQ(o.shots, 3.8);
  EXPECT_DOUBLE_EQ(o.passRate(), 50);
  o.setRuns(4, {8, 2}, 20);
  EXPECT_EQ(o.medianSeconds, 5);
  o.setRuns(3, {}, 6);
  EXPECT_EQ(o.medianSeconds, -1);
  EXPECT_EQ(o.passRate(), 0);
}

TEST(TuneLevels, RangesReadAsFirstAndLast) {
  EXPECT_EQ(app::ParseLevelRange("1-1200"), std::make_pair(1, 1200));
  EXPECT_EQ(app::ParseLevelRange("42"), std::make_pair(42, 42));
  for (const char* bad : {"", "0-5", "5-4", "a-b", "3-", "-3", "1-2-3", "1 - 2"}) {
    EXPECT_THROW(app::ParseLevelRange(bad), std::invalid_argument) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace vt::tune
