#pragma once
// What a good curve is, judged on a tuning run: a few easy levels to learn on, a sawtooth of
// challenges and breathers after them, no level a wall of its own, and no stretch too hard or too
// dull for too long. Each criterion reads the levels the run played and says what it found.
#include "tune/tune_level_summary.hpp"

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

/// The mean of each level's rate and the four on either side (fewer at the ends).
std::vector<double> NineLevelMeans(const std::vector<double>& rates);

/// Judges `rows` (consecutive levels, in order) on every criterion.
std::vector<Verdict> JudgeCurve(const std::vector<LevelRow>& rows);

/// One line per verdict: "G1 pass  levels 1-10 ...: lowest 95.0 % (level 3), mean 99.0 %".
std::string VerdictText(const Verdict& v);

}  // namespace vt::tune
