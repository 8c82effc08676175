#include "tune/tune_level_run.hpp"

#include "tune/tune_human_bot.hpp"
#include "tune/tune_perfect_bot.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/scene/scene.hpp"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace vt::tune {
namespace {

std::uint64_t splitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t RunSeed(std::uint64_t seed, int level, int run, BotKind bot) {
  std::uint64_t s = splitMix(seed);
  s = splitMix(s ^ static_cast<std::uint64_t>(level));
  s = splitMix(s ^ static_cast<std::uint64_t>(run));
  return splitMix(s ^ (bot == BotKind::Perfect ? 0x9e7fu : 0x4a3u));
}

RunResult PlayRun(const RunPlan& plan) {
  MatchWorldDef def;
  def.assetDir = plan.assetDir;
  def.seed = plan.seed;
  MatchWorld world(def);
  std::unique_ptr<Bot> bot;
  if (plan.bot == BotKind::Perfect) {
    bot = std::make_unique<PerfectBot>(world);
  } else {
    bot = std::make_unique<HumanBot>(world, plan.settings.human, splitMix(plan.seed));
  }
  const double giveUp = plan.bot == BotKind::Perfect ? plan.settings.perfectGiveUpSeconds : plan.settings.giveUpSeconds;

  GameManager& gm = world.game();
  const Clock& clock = world.scene().clock();
  world.StartLevel(plan.level);
  const double start = clock.gameTime();
  bool live = false;
  RunResult result;
  const float dt = static_cast<float>(MatchWorld::kFrameSeconds);
  while (clock.gameTime() - start < giveUp) {
    bot->beforeFrame(world, dt);
    world.RunFrames(1);
    if (!gm.isGameOver) live = true;
    if (live && gm.isGameOver) break;
  }
  result.passed = live && gm.success;
  result.seconds = clock.gameTime() - start;
  result.shots = gm.LEVEL.ballNumber - static_cast<int>(gm.BallsList.size());
  return result;
}

LevelOutcome PlayLevel(const std::filesystem::path& assetDir, int level, int firstRun, int runs, std::uint64_t seed,
                       const TuneSettings& settings) {
  const auto began = std::chrono::steady_clock::now();
  LevelOutcome outcome;
  RunPlan plan{assetDir, level, RunSeed(seed, level, 0, BotKind::Perfect), BotKind::Perfect, settings};
  if (firstRun == 0) {
    const RunResult perfect = PlayRun(plan);
    outcome.winnable = perfect.passed;
    outcome.perfectSeconds = perfect.seconds;
  }

  plan.bot = BotKind::Human;
  std::vector<double> passTimes;
  int shots = 0;
  for (int run = firstRun; run < firstRun + runs; ++run) {
    plan.seed = RunSeed(seed, level, run, BotKind::Human);
    const RunResult r = PlayRun(plan);
    shots += r.shots;
    if (r.passed) passTimes.push_back(r.seconds);
  }
  outcome.setRuns(runs, std::move(passTimes), shots);
  outcome.workSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return outcome;
}

}  // namespace vt::tune
