#pragma once
// What a good curve is, judged on a tuning run: a few easy levels to learn on, a sawtooth of
// challenges and breathers after them, no level a wall of its own, and no stretch too hard or too
// dull for too long. Each criterion reads the levels the run played and says what it found.
#include "tune/tune_level_summary.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace vt::tune {

struct Verdict {
  /// "G1" to "G8".
  std::string name;
  /// What the curve must do.
  std::string rule;
  /// What the run shows, with the levels that break it.
  std::string figure;
  /// The run played none of the levels the criterion is about.
  bool judged = true;
  bool passed = true;
};

/// The thresholds of the criteria, shared by the verdicts and the wall flag.
/// G4: no level under this first-try rate, nor under `kPractisedLowestRate` practised.
constexpr double kLowestRate = 10;
constexpr double kPractisedLowestRate = 50;
/// G5: fewer than `kHardRunLength` levels in a row under `kHardRate`.
constexpr double kHardRate = 25;
constexpr int kHardRunLength = 3;
/// G6: after `kEasyLevels`, fewer than `kBelowRunLength` levels in a row under `kBelowRate`.
constexpr int kEasyLevels = 10;
constexpr double kBelowRate = 60;
constexpr int kBelowRunLength = 5;
/// G8: the nine-level mean falls at most `kFallPoints` within `kFallReach` levels.
constexpr double kFallPoints = 25;
constexpr int kFallReach = 10;

/// The mean of each level's rate and the four on either side (fewer at the ends).
std::vector<double> NineLevelMeans(const std::vector<double>& rates);

/// A level where a criterion breaks: the wall flag's level, and the rows whose runs make the
/// fault, which are the ones to play afresh before it stands.
struct Fault {
  /// The row flagged.
  std::size_t row = 0;
  /// The rows the fault rests on, first to last (`row` among them).
  std::size_t from = 0;
  std::size_t to = 0;
};

/// Where `rows` (consecutive levels, in order) break a criterion level by level: a level under
/// G4's floors (first try or practised), the first level of a run G5 or G6 forbids, and the first
/// level of a fall G8 forbids (its fault rests on the nine levels of its mean and of the mean it
/// fell from).
std::vector<Fault> FindFaults(const std::vector<LevelRow>& rows);

/// Judges `rows` (consecutive levels, in order) on every criterion.
std::vector<Verdict> JudgeCurve(const std::vector<LevelRow>& rows);

/// One line per verdict: "G1 pass  levels 1-10 ...: lowest 95.0 % (level 3), mean 99.0 %".
std::string VerdictText(const Verdict& v);

}  // namespace vt::tune
