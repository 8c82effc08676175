// Levels on worker processes: every job answered once whatever the number of workers, a dead
// worker stops the run, and a whole tuning run writes the same files with one worker or three.
#include "tune/tune_command.hpp"
#include "tune/tune_plot.hpp"
#include "tune/tune_worker_pool.hpp"
#include "tune_test_assets.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::tune {
namespace {

std::map<int, std::string> runAll(int workers, int count, const std::function<std::string(int)>& work) {
  std::map<int, std::string> answers;
  RunInWorkers(workers, count, work, [&](int job, const std::string& answer) {
    EXPECT_TRUE(answers.emplace(job, answer).second) << "job " << job << " answered twice";
  });
  return answers;
}

TEST(TuneWorkers, EveryJobIsAnsweredOnceByAnotherProcess) {
  const pid_t parent = getpid();
  // Answers of different sizes, some empty.
  auto answerOf = [](int job) { return std::string(static_cast<std::size_t>(job % 4) * 3000, static_cast<char>('a' + job % 26)); };
  auto work = [&](int job) { return getpid() == parent ? std::string("played in the parent") : answerOf(job); };
  for (int workers : {1, 3, 40}) {
    const std::map<int, std::string> answers = runAll(workers, 25, work);
    ASSERT_EQ(answers.size(), 25u) << workers << " workers";
    for (const auto& [job, answer] : answers) EXPECT_EQ(answer, answerOf(job)) << "job " << job;
  }
  EXPECT_TRUE(runAll(4, 0, work).empty());
}

TEST(TuneWorkers, AWorkerThatDiesStopsTheRunNamingItsJob) {
  for (bool throws : {true, false}) {
    try {
      runAll(2, 6, [throws](int job) -> std::string {
        if (job == 4) {
          if (throws) throw std::runtime_error("broken level");
          _exit(9);
        }
        return "ok";
      });
      ADD_FAILURE() << "the run went on";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("job 4"), std::string::npos) << e.what();
    }
  }
}

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TuneCommand, OneWorkerOrThreeWriteTheSameTableAndAPlot) {
  testkit::TempDir dir;
  auto run = [&](int jobs) {
    app::TuneOptions options;
    options.levels = "5-8";
    options.runs = 3;
    options.seed = 11;
    options.jobs = jobs;
    options.out = dir.path() / std::to_string(jobs);
    options.assetDir = VT_ASSET_DIR;
    std::ostringstream out, progress;
    EXPECT_EQ(app::runTune(options, out, progress), 0);
    EXPECT_NE(out.str().find("unwinnable: "), std::string::npos) << out.str();
    EXPECT_NE(progress.str().find("4/4 levels"), std::string::npos) << progress.str();
    return options.out;
  };
  const auto one = run(1);
  const auto three = run(3);
  const std::string tsv = slurp(one / "tune.tsv");
  EXPECT_EQ(tsv, slurp(three / "tune.tsv"));
  int lines = 0;
  for (char c : tsv) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 5);
  EXPECT_NE(tsv.find("\n8\t8\t"), std::string::npos) << "level 8 plays entry 8";

  // A PNG of the plot's size: the signature, then IHDR's width and height, big-endian.
  const std::string png = slurp(one / "tune.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&png](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), static_cast<unsigned>(kPlotWidth));
  EXPECT_EQ(be32(20), static_cast<unsigned>(kPlotHeight));
}

// The rows of a tune.tsv by level: the numbers and flags after level, entry and the field.
std::map<int, std::vector<std::string>> tsvRows(const std::filesystem::path& file) {
  std::map<int, std::vector<std::string>> rows;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    rows[std::stoi(cells.at(0))] = cells;
  }
  return rows;
}

// The shipped assets with a level table of its own: levels 601 to 612 alternate a ring of one
// defender and two balls with nine balls past five defenders, so two runs a level show walls
// (levels under 10 %).
std::filesystem::path assetsWithWalls(const std::filesystem::path& dir) {
  return AssetsWithLevelRows(dir, [](int level, const std::string& shipped) {
    if (level < 601 || level > 612) return shipped;
    return fmt::format("{}\t{}\t{}\t0\t0", level, level % 2 ? 2 : 9, level % 2 ? 1 : 5);
  });
}

TEST(TuneCommand, WallsArePlayedAgainBeforeTheyStand) {
  testkit::TempDir dir;
  const std::filesystem::path assets = assetsWithWalls(dir / "assets");
  auto run = [&](int confirm, std::string& said) {
    app::TuneOptions options;
    options.levels = "601-612";
    options.runs = 2;
    options.confirmRuns = confirm;
    options.seed = 4;
    options.jobs = 3;
    options.out = dir.path() / std::to_string(confirm);
    options.assetDir = assets;
    std::ostringstream out, progress;
    EXPECT_EQ(app::runTune(options, out, progress), 0);
    said = out.str();
    return tsvRows(options.out / "tune.tsv");
  };
  std::string firstSaid, confirmedSaid;
  const auto first = run(0, firstSaid);
  const auto confirmed = run(6, confirmedSaid);
  constexpr int kRuns = 8, kFlags = 17;
  int walls = 0, replayed = 0;
  for (const auto& [level, row] : first) walls += row[kFlags].find("wall") != std::string::npos ? 1 : 0;
  ASSERT_GT(walls, 0) << "two runs a level should show a wall in this table";
  EXPECT_EQ(firstSaid.find("played afresh"), std::string::npos) << firstSaid;
  EXPECT_NE(confirmedSaid.find(fmt::format("walls at 2 runs: {};", walls)), std::string::npos) << confirmedSaid;

  for (const auto& [level, row] : confirmed) {
    if (row[kFlags].find("wall") != std::string::npos) {
      EXPECT_EQ(row[kRuns], "6") << "level " << level << " is a wall: it stands on fresh runs";
    }
    if (row[kRuns] == "2") {
      EXPECT_EQ(row, first.at(level)) << "level " << level << " was not played again";
    } else {
      EXPECT_EQ(row[kRuns], "6") << "level " << level;
      ++replayed;
    }
  }
  EXPECT_GE(replayed, 2);

  // Over the practised runs too, the practised bot is played afresh with the first-try one.
  std::string moreSaid;
  constexpr int kPractisedRuns = 13;
  int freshWalls = 0;
  for (const auto& [level, row] : run(30, moreSaid)) {
    if (row[kFlags].find("wall") == std::string::npos) continue;
    EXPECT_EQ(row[kRuns], "30") << "level " << level;
    EXPECT_EQ(row[kPractisedRuns], "30") << "level " << level;
    ++freshWalls;
  }
  EXPECT_GT(freshWalls, 0) << moreSaid;
}

TEST(TuneCommand, CheckFailsTheRunWhenTheCurveBreaksACriterion) {
  testkit::TempDir dir;
  // Level 3 with nine balls past seven defenders: the easy first levels are easy no more.
  const std::filesystem::path assets = AssetsWithLevelRows(dir.path() / "assets", [](int level, const std::string& shipped) {
    return level == 3 ? std::string("3\t9\t7\t0\t0") : shipped;
  });
  auto run = [&](const std::filesystem::path& assetDir, bool check, std::string& said) {
    app::TuneOptions options;
    options.levels = "1-5";
    options.runs = 4;
    options.practisedRuns = 2;
    options.confirmRuns = 0;
    options.check = check;
    options.jobs = 2;
    options.out = dir.path() / "out";
    options.assetDir = assetDir;
    std::ostringstream out, progress;
    const int code = app::runTune(options, out, progress);
    said = out.str();
    return code;
  };
  std::string said;
  EXPECT_EQ(run(assets, true, said), 1) << said;
  EXPECT_NE(said.find("G1 FAIL"), std::string::npos) << said;
  EXPECT_NE(said.find("(level 3)"), std::string::npos) << said;
  EXPECT_EQ(run(assets, false, said), 0) << "without --check the criteria are only printed";
  EXPECT_NE(said.find("G1 FAIL"), std::string::npos) << said;
  EXPECT_EQ(run(VT_ASSET_DIR, true, said), 0) << said;
  EXPECT_NE(said.find("G1 pass"), std::string::npos) << said;
  EXPECT_NE(said.find("G3 ----"), std::string::npos) << said;
}

}  // namespace
}  // namespace vt::tune
