#pragma once
// `voltrane tune`: the level designer's tool. Bots play every level of a range headless, on all
// cores, and the run leaves tune.tsv and tune.png in its folder.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>

namespace vt::app {

struct TuneOptions {
  /// Levels to play: "A-B" or one number.
  std::string levels = "1-1200";
  /// Human-like runs per level.
  int runs = 20;
  /// Seed of every run (each run's own seed is made from it, the level and the run).
  std::uint64_t seed = 1;
  /// Folder of tune.tsv and tune.png.
  std::filesystem::path out = "tune";
  /// Worker processes; 0 takes one per core.
  int jobs = 0;
  /// The levels a wall rests on are played afresh, this many new runs each (of both bots when
  /// the run plays both), and the wall is judged on those; at or below `runs`, walls stand as the
  /// first runs found them.
  int confirmRuns = 100;
  /// Practised-bot runs per level; 0 plays none.
  int practisedRuns = 20;
  /// Exit non-zero when the curve fails a criterion (they are printed either way).
  bool check = false;
  /// Folder holding scene.toml and the tables.
  std::filesystem::path assetDir;
};

/// "A-B" or "N" as the first and last level; throws std::invalid_argument naming the text.
/// Refuses ranges that end past kLastCycledLevel.
std::pair<int, int> ParseLevelRange(const std::string& text);

/// Plays the levels, writes the files, shows progress on `progress` and the flagged levels and
/// the criteria on `out`; returns the exit code (1 with `check` when a criterion fails).
int runTune(const TuneOptions& options, std::ostream& out, std::ostream& progress);

}  // namespace vt::app
