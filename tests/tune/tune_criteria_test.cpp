// The curve's criteria: a sawtooth that keeps them all passes, and each way of breaking one is
// caught by that criterion, with the levels that break it named; the wall flag falls on them.
#include "tune/tune_criteria.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vt::tune {
namespace {

// The intended shape: easy first levels, then one breather and three challenges in turn.
double sawtooth(int level) {
  if (level <= 10) return 95;
  const int step = (level - 11) % 4;
  if (level <= 50) return std::vector<double>{92, 74, 62, 85}[step];
  if (level <= 100) return std::vector<double>{88, 58, 46, 52}[step];
  return std::vector<double>{86, 48, 38, 42}[step];
}

std::vector<LevelRow> curve(int first, int last, const std::function<double(int)>& rate = sawtooth) {
  std::vector<LevelRow> rows;
  for (int level = first; level <= last; ++level) {
    LevelRow r;
    r.params.level = level;
    r.outcome.runs = 100;
    r.outcome.passes = static_cast<int>(rate(level));
    r.outcome.practisedRuns = 20;
    r.outcome.practisedPasses = 18;
    r.outcome.winnable = true;
    rows.push_back(r);
  }
  return rows;
}

const Verdict& verdict(const std::vector<Verdict>& all, const std::string& name) {
  for (const Verdict& v : all) {
    if (v.name == name) return v;
  }
  throw std::runtime_error("no verdict " + name);
}

TEST(TuneCriteria, TheSawtoothPassesEveryCriterion) {
  const std::vector<Verdict> all = JudgeCurve(curve(1, 1200));
  ASSERT_EQ(all.size(), 8u);
  for (const Verdict& v : all) {
    EXPECT_TRUE(v.judged && v.passed) << VerdictText(v);
    EXPECT_EQ(VerdictText(v).rfind(v.name + " pass  ", 0), 0u) << VerdictText(v);
  }
}

TEST(TuneCriteria, EachWayOfBreakingOneIsCaughtAndShown) {
  struct Case {
    const char* criterion;
    std::function<void(std::vector<LevelRow>&)> change;
    // Part of the figure the verdict shows.
    const char* shows;
  };
  auto setRate = [](std::vector<LevelRow>& rows, int from, int to, int passes) {
    for (int level = from; level <= to; ++level) rows[static_cast<std::size_t>(level - 1)].outcome.passes = passes;
  };
  const Case cases[] = {
      {"G1", [&](auto& rows) { setRate(rows, 4, 4, 75); }, "lowest 75.0 % (level 4)"},
      {"G1", [&](auto& rows) { setRate(rows, 1, 10, 88); }, "mean 88.0 %"},
      {"G2", [&](auto& rows) { setRate(rows, 20, 40, 55); }, "11-50:"},
      {"G2", [&](auto& rows) { setRate(rows, 51, 100, 80); }, "51-100: 80.0 %"},
      {"G3", [&](auto& rows) { setRate(rows, 300, 400, 30); }, "of 1100 (at least 1045)"},
      {"G4", [&](auto& rows) { setRate(rows, 500, 500, 9); }, "lowest 9.0 % (level 500)"},
      {"G4", [](auto& rows) { rows[699].outcome.practisedPasses = 9; }, "lowest 45.0 % (level 700), 1 levels under 50 %"},
      {"G4", [](auto& rows) { rows[899].outcome.winnable = false; }, "1199 of 1200 won (not: 900)"},
      {"G5", [&](auto& rows) { setRate(rows, 602, 604, 20); }, "3 (levels 602-604)"},
      {"G6", [&](auto& rows) { setRate(rows, 111, 111, 55); }, "7 (levels 108-114)"},
      {"G7", [&](auto& rows) { setRate(rows, 801, 820, 90); }, "over 80 %: "},
      {"G8", [&](auto& rows) { setRate(rows, 1001, 1009, 95); }, "largest fall"},
  };
  for (const Case& c : cases) {
    std::vector<LevelRow> rows = curve(1, 1200);
    c.change(rows);
    const std::vector<Verdict> all = JudgeCurve(rows);
    const Verdict& v = verdict(all, c.criterion);
    EXPECT_FALSE(v.passed) << c.criterion << ": " << VerdictText(v);
    EXPECT_NE(v.figure.find(c.shows), std::string::npos) << VerdictText(v);
    EXPECT_EQ(VerdictText(v).rfind(std::string(c.criterion) + " FAIL  ", 0), 0u);
  }
}

// The wall flag is a level where a criterion breaks, and the fault names the levels it rests on,
// the ones `--confirm` plays afresh. A sawtooth's drops between neighbours are none.
TEST(TuneCriteria, WallsAreWhereACriterionBreaks) {
  struct Case {
    const char* what;
    std::function<void(std::vector<LevelRow>&)> change;
    // Flagged level, first and last level it rests on.
    std::vector<std::array<int, 3>> faults;
  };
  auto setRate = [](std::vector<LevelRow>& rows, int from, int to, int passes) {
    for (int level = from; level <= to; ++level) rows[static_cast<std::size_t>(level - 1)].outcome.passes = passes;
  };
  const Case cases[] = {
      {"the sawtooth", [](auto&) {}, {}},
      {"G4: under 10 %", [&](auto& rows) { setRate(rows, 500, 500, 9); }, {{500, 500, 500}}},
      {"G4: 10 % exactly", [&](auto& rows) { setRate(rows, 500, 500, 10); }, {}},
      {"G4: practised under 50 %", [](auto& rows) { rows[699].outcome.practisedPasses = 9; }, {{700, 700, 700}}},
      {"G4: practised 50 %", [](auto& rows) { rows[699].outcome.practisedPasses = 10; }, {}},
      {"G4: practised not played", [](auto& rows) { rows[699].outcome.practisedRuns = rows[699].outcome.practisedPasses = 0; }, {}},
      // Also a run of seven under 60 % from 600, whose first level is a wall of its own.
      {"G5: three under 25 %", [&](auto& rows) { setRate(rows, 602, 604, 20); }, {{600, 600, 606}, {602, 602, 604}}},
      {"G5: two under 25 %", [&](auto& rows) { setRate(rows, 601, 602, 20); }, {}},
      {"G6: seven under 60 %", [&](auto& rows) { setRate(rows, 111, 111, 55); }, {{108, 108, 114}}},
      // Six under 60 % of which two after level 10, played from level 5 (no mean to fall from).
      {"G6: not before level 11",
       [](auto& rows) {
         rows.erase(rows.begin(), rows.begin() + 4);
         for (LevelRow& r : rows) r.outcome.passes = r.params.level >= 7 && r.params.level <= 12 ? 55 : r.outcome.passes;
       },
       {}},
      // The mean falls from level 1005's (95 %) to 1011's (69.7 %); both means' levels replayed.
      {"G8: a fall", [&](auto& rows) { setRate(rows, 1001, 1009, 95); }, {{1011, 1001, 1015}}},
  };
  for (const Case& c : cases) {
    std::vector<LevelRow> rows = curve(1, 1200);
    c.change(rows);
    std::vector<std::array<int, 3>> found;
    for (const Fault& f : FindFaults(rows)) {
      found.push_back({rows[f.row].params.level, rows[f.from].params.level, rows[f.to].params.level});
    }
    EXPECT_EQ(found, c.faults) << c.what;
    MarkFlags(rows);
    std::vector<int> walls;
    for (const LevelRow& r : rows) {
      if (r.flags & kWall) walls.push_back(r.params.level);
    }
    std::vector<int> flagged;
    for (const auto& f : c.faults) flagged.push_back(f[0]);
    EXPECT_EQ(walls, flagged) << c.what;
  }
}

TEST(TuneCriteria, ASampleIsJudgedOnWhatItPlayed) {
  // The first fifty levels say nothing of the levels after 100, and do not fail for them.
  const std::vector<Verdict> early = JudgeCurve(curve(1, 50));
  for (const char* name : {"G3", "G7"}) {
    const Verdict& v = verdict(early, name);
    EXPECT_FALSE(v.judged);
    EXPECT_TRUE(v.passed);
    EXPECT_NE(VerdictText(v).find("not played"), std::string::npos) << VerdictText(v);
  }
  EXPECT_TRUE(verdict(early, "G1").judged);
  // A stretch after 100 needs the same share inside the band as the whole table.
  auto low = [](int level) { return level <= 110 ? 30.0 : sawtooth(level); };
  const std::vector<Verdict> later = JudgeCurve(curve(101, 200, low));
  const Verdict& g3 = verdict(later, "G3");
  EXPECT_FALSE(g3.passed) << VerdictText(g3);
  EXPECT_NE(g3.figure.find("of 100 (at least 95)"), std::string::npos) << g3.figure;
  EXPECT_FALSE(verdict(later, "G1").judged);
}

TEST(TuneCriteria, NineLevelMeansTakeFewerLevelsAtTheEnds) {
  const std::vector<double> means = NineLevelMeans({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
  EXPECT_DOUBLE_EQ(means[0], 20);   // 0..40
  EXPECT_DOUBLE_EQ(means[4], 40);   // 0..80
  EXPECT_DOUBLE_EQ(means[5], 50);   // 10..90
  EXPECT_DOUBLE_EQ(means[9], 70);   // 50..90
}

}  // namespace
}  // namespace vt::tune
