#include "tune/tune_level_run.hpp"

#include "tune/tune_human_bot.hpp"
#include "tune/tune_perfect_bot.hpp"
#include "core/level/level_data_text.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/random.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/scene/scene.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vt::tune {

std::uint64_t RunSeed(std::uint64_t seed, int level, int run, BotKind bot) {
  std::uint64_t s = splitMix64(seed);
  s = splitMix64(s ^ static_cast<std::uint64_t>(level));
  s = splitMix64(s ^ static_cast<std::uint64_t>(run));
  const std::uint64_t salt = bot == BotKind::Perfect ? 0x9e7fu : bot == BotKind::Practised ? 0x5c1u : 0x4a3u;
  return splitMix64(s ^ salt);
}

namespace {

// A worker builds thousands of worlds; the scene file and the level text are read at its first.
struct ReadOnce {
  std::filesystem::path assetDir;
  std::optional<ConfigReader> scene;
  std::optional<LevelDataText> levels;
};

const ReadOnce& readOnce(const std::filesystem::path& assetDir) {
  static ReadOnce read;
  if (!read.scene || read.assetDir != assetDir) {
    read.assetDir = assetDir;
    read.scene = ConfigReader::load(assetDir / "scene.toml");
    const std::string text = read.scene->section("level_edit").getString("DataText");
    read.levels.reset();
    if (!text.empty()) read.levels = LoadLevelDataText(assetDir / text);
  }
  return read;
}

// Plays one world from the plan's seed with `bot` until the level ends or `giveUp` game seconds pass.
template <typename MakeBot>
RunResult playWorld(const RunPlan& plan, double giveUp, MakeBot makeBot, int* scored = nullptr) {
  const ReadOnce& files = readOnce(plan.assetDir);
  MatchWorldDef def;
  def.assetDir = plan.assetDir;
  def.seed = plan.seed;
  def.sceneFile = &*files.scene;
  def.levelData = files.levels ? &*files.levels : nullptr;
  MatchWorld world(def);
  auto bot = makeBot(world);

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
  result.lost = live && gm.isGameOver && !gm.success;
  result.seconds = clock.gameTime() - start;
  result.shots = gm.LEVEL.ballNumber - static_cast<int>(gm.BallsList.size());
  if (scored) *scored = gm.countDespawner;
  return result;
}

// A perfect play that lost is played again without the shots that did not score; its guess of
// the sway is all that can be wrong. The frames just after a wrong shot are as wrong, so a few
// go with it: a later gap is still taken.
constexpr int kMostPerfectPlays = 100;
constexpr long kFramesLeftOut = 4;

RunResult playPerfect(const RunPlan& plan) {
  std::set<long> banned;
  RunResult result;
  for (int play = 0; play < kMostPerfectPlays; ++play) {
    std::vector<long> shots;
    int scored = 0;
    result = playWorld(
        plan, plan.settings.perfectGiveUpSeconds,
        [&](MatchWorld& world) { return std::make_unique<PerfectBot>(world, banned, shots); }, &scored);
    result.plays = play + 1;
    if (!result.lost) return result;
    const std::size_t before = banned.size();
    for (std::size_t shot = static_cast<std::size_t>(scored); shot < shots.size(); ++shot) {
      for (long f = 0; f < kFramesLeftOut; ++f) banned.insert(shots[shot] + f);
    }
    if (banned.size() == before) return result;
  }
  return result;
}

}  // namespace

RunResult PlayRun(const RunPlan& plan) {
  if (plan.bot == BotKind::Perfect) return playPerfect(plan);
  return playWorld(plan, plan.settings.giveUpSeconds, [&plan](MatchWorld& world) {
    return std::make_unique<HumanBot>(world, plan.settings.human, splitMix64(plan.seed), plan.bot == BotKind::Practised);
  });
}

LevelOutcome PlayLevel(const std::filesystem::path& assetDir, int level, int firstRun, int runs, int practisedRuns,
                       std::uint64_t seed, const TuneSettings& settings) {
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
  plan.bot = BotKind::Practised;
  for (int run = firstRun; run < firstRun + practisedRuns; ++run) {
    plan.seed = RunSeed(seed, level, run, BotKind::Practised);
    outcome.practisedPasses += PlayRun(plan).passed ? 1 : 0;
  }
  outcome.practisedRuns = practisedRuns;
  outcome.workSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return outcome;
}

}  // namespace vt::tune
