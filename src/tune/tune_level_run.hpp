#pragma once
// One run: a fresh match world from the run's seed, the level started as the start button does,
// and one bot playing it until the level is passed, lost, or the bot gives up.
#include "tune/tune_bot.hpp"
#include "tune/tune_bot_settings.hpp"
#include "tune/tune_level_summary.hpp"

#include <cstdint>
#include <filesystem>

namespace vt::tune {

struct RunPlan {
  /// Folder holding scene.toml and the tables.
  std::filesystem::path assetDir;
  /// Level number to play.
  int level = 1;
  /// Seed of the world (and of the bot's own draws).
  std::uint64_t seed = 1;
  /// Who plays.
  BotKind bot = BotKind::Human;
  /// How the bots play.
  TuneSettings settings;
};

struct RunResult {
  /// The level was passed.
  bool passed = false;
  /// Game seconds from the start to the pass, or to the end of the run.
  double seconds = 0;
  /// Balls shot.
  int shots = 0;
  /// A ball hit someone (rather than the bot giving up).
  bool lost = false;
  /// Worlds the perfect bot played to reach its verdict (1 for the other bots).
  int plays = 1;
};

/// Plays one run; the same plan gives the same result.
RunResult PlayRun(const RunPlan& plan);

/// Plays `level` with the first-try bot, runs `firstRun` to `firstRun + runs - 1`, the practised
/// bot the same from `firstRun` for `practisedRuns` runs, and from run 0 also once with the perfect
/// bot (later batches leave its verdict to the first).
LevelOutcome PlayLevel(const std::filesystem::path& assetDir, int level, int firstRun, int runs, int practisedRuns,
                       std::uint64_t seed, const TuneSettings& settings);

/// The seed of run `run` (from 0) of `level` by `bot` in a tuning run seeded `seed`.
std::uint64_t RunSeed(std::uint64_t seed, int level, int run, BotKind bot);

}  // namespace vt::tune
