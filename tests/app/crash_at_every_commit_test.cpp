// The built game killed right after every commit of its save, through a scripted run of every
// action that moves value, then started again: the save must always hold each action whole or
// not at all. The clock is the save's own commit count (tests/shims/kill_after_commit.cpp,
// preloaded, kills at commit k), so every point where the file changed is tried.
#include "platform/store/save_file.hpp"
#include "platform/store/store.hpp"
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vt {
namespace {

std::string voltrane(const std::string& arguments) { return testkit::voltraneCommand(arguments); }

// Each action as the player makes it, in order; the waits let its window open and its
// animation (the box's reveal) run out.
const std::vector<std::string> kActions = {
    "click on_get_reward\nwait 0.5\n",                                        // the daily reward
    "click OpenSkinUI\nwait 0.5\nclick CarNumUp\nclick UnlockCoins\nwait 1\n",  // a purchase
    "click ShowRewardVedio\nwait 2\n",                                          // a video's piece
    "click CarNumUp\nwait 0.5\nclick UnlockPuzzle\nwait 1\n",                    // an unlock by pieces
    "click UpGradeButton\nwait 1\nclick SkinManager.UIHide\nwait 0.5\n",          // an upgrade
    "click OpenBoxUI\nwait 0.5\nclick RollCardButton\nwait 8\nclick BoxManager.UIHide\nwait 0.5\n",
    "click OpenPuzzleUI\nwait 0.5\nclick ExtraReward.GetReward\nwait 0.5\n",
    "click ShowVedio\nwait 2\nclick ExtraReward.UIHide\nwait 0.5\n",  // a video's puzzle points
    "click GameStart\nwait 1\nclick OpenMissionUI\nwait 0.5\nclick MissionItem0.GetReward\nwait 0.5\n"
    "click MissionManager.UIHide\nwait 0.5\n",
    "click OpenLevelGiftUI\nwait 0.5\nclick LevelGift.GetReward\nwait 0.5\n",
};

// A save that can pay for everything, with a puzzle, a mission tier and a level gift due, and the
// pieces for an upgrade and an unlock.
const std::map<std::string, int> kStart = {{"Coins", 100000}, {"missionNum0", 1000}, {"NowPoint", 100},
                                           {"GoalPoint", 100}, {"LEVEL", 10},         {"LEVEL_PLAYED", 10},
                                           {"Ocean_Item", 40}};

// The keys that hold value or record a payment; the rest (hints shown, language) may differ.
bool holdsValue(const std::string& key) {
  static const char* const kPrefixes[] = {"Coins", "missionNum", "missionLv", "missionRLv", "GoalLevel", "LastGoalID",
                                          "LevelPuzzleID", "PuzzleID", "NowPoint", "GoalPoint", "daily_reward_",
                                          "Adstimes", "BoxRollRest"};
  for (const char* prefix : kPrefixes) {
    if (key.rfind(prefix, 0) == 0) return true;
  }
  return key.ends_with("_Item") || key.ends_with("_Level");
}

using Values = std::map<std::string, std::string>;

Values valuesOf(const std::filesystem::path& dataDir) {
  const SaveFile::OpenResult read = SaveFile::inspect(dataDir / Store::kSaveFileName);
  EXPECT_TRUE(read.read) << read.reason;
  Values values;
  for (const auto& [key, value] : read.values) {
    if (!holdsValue(key)) continue;
    values[key] = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
  }
  return values;
}

std::string describe(const Values& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "=" + value + " ";
  return out;
}

class CrashAtEveryCommit : public ::testing::Test {
 protected:
  // A fresh save as kStart says, then the first `actions` actions played headless (the shim
  // killing the game at commit `killAt` when above 0), then a launch that plays nothing, as
  // the player's next start after a crash. True when the scripted run was killed.
  bool play(std::size_t actions, long killAt, const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    {
      auto store = Store::open(dataDir / Store::kSaveFileName);
      for (const auto& [key, value] : kStart) store->setInt(key, value);
    }
    std::string script = "wait 0.5\n";
    for (std::size_t i = 0; i < actions; ++i) script += kActions[i];
    script += "quit\n";
    const std::filesystem::path file = dataDir.parent_path() / "script.txt";
    std::ofstream(file) << script;
    const std::string common = " --headless --ads instant --seed 7 --today 2027-01-03 --data-dir " + dataDir.string();
    const std::string preload = killAt > 0 ? "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" +
                                                 std::string(VT_KILL_SHIM) + " VT_KILL_AFTER_COMMIT=" +
                                                 std::to_string(killAt) + " "
                                           : std::string();
    const testkit::ProgramRun run = testkit::runProgram(preload + "timeout 120 " + voltrane("--script " + file.string() + common));
    const bool killed = run.status != 0;
    if (killAt <= 0) {
      EXPECT_EQ(run.status, 0) << run.output;
    }
    const testkit::ProgramRun again = testkit::runProgram("timeout 60 " + voltrane("--seconds 1" + common));
    EXPECT_EQ(again.status, 0) << again.output;
    return killed;
  }

  testkit::TempDir dir_;
};

TEST_F(CrashAtEveryCommit, EveryActionIsOnDiskWholeOrNotAtAll) {
  // The save after each whole action: what a crash may leave is one of these.
  std::vector<Values> whole;
  for (std::size_t n = 0; n <= kActions.size(); ++n) {
    play(n, 0, dir_ / "data");
    whole.push_back(valuesOf(dir_ / "data"));
    if (n > 0) {
      EXPECT_NE(whole[n], whole[n - 1]) << "action " << n << " changed nothing: " << kActions[n - 1];
    }
  }
  std::size_t reached = 0;
  long k = 1;
  for (; play(kActions.size(), k, dir_ / "data"); ++k) {
    const Values after = valuesOf(dir_ / "data");
    std::size_t match = whole.size();
    for (std::size_t n = 0; n < whole.size(); ++n) {
      if (whole[n] == after) match = n;
    }
    ASSERT_LT(match, whole.size()) << "killed after commit " << k << ", the save holds part of an action: "
                                   << describe(after);
    // Later commits never undo an action that earlier ones had kept.
    EXPECT_GE(match, reached) << "commit " << k;
    reached = match;
    const int coins = std::stoi(after.at("Coins"));
    EXPECT_GE(coins, 0) << "commit " << k;
    EXPECT_EQ(after.count("BoxRollRest") ? after.at("BoxRollRest") : "", "") << "a relaunch pays what a roll owes";
    ASSERT_LT(k, 1000) << "the run never ends";
  }
  EXPECT_EQ(valuesOf(dir_ / "data"), whole.back()) << "the run the shim let through plays every action";
  EXPECT_GT(k, static_cast<long>(kActions.size())) << "every action reaches the disk";
}

}  // namespace
}  // namespace vt
