#pragma once
// What a tuning run found, level by level: the table entry played, how the bots fared, and the
// levels that stand out (unwinnable, walls where the curve breaks a criterion, plateaus). Written as tune.tsv.
#include <iosfwd>
#include <string>
#include <vector>

namespace vt {
struct Level;
}

namespace vt::tune {

/// The parameters of the entry a level plays.
struct LevelParams {
  /// Level number.
  int level = 1;
  /// Table entry it plays.
  int entry = 1;
  /// The entry's levelNumber: its parity sets which way, and so how fast, the ring turns.
  int levelNumber = 1;
  /// Balls to score.
  int balls = 0;
  /// Defenders on the ring.
  int defenders = 0;
  /// Non-zero: a goalkeeper.
  int keeper = 0;
  /// The defenders sway.
  bool sway = false;
  /// Seconds of one turn of the ring.
  float turnSeconds = 0;
  /// Easing curve number of a turn.
  int ease = 0;
  /// Loop style of the turns.
  int loop = 0;

  /// The parameters of `entry`, played as level `level`.
  static LevelParams of(int level, int entry, const Level& table);
  /// Same field: everything but the numbers equal.
  bool sameField(const LevelParams& o) const;
};

/// How the bots fared on one level.
struct LevelOutcome {
  /// Human-like runs played.
  int runs = 0;
  /// Of which passed.
  int passes = 0;
  /// Median game seconds of the passed runs; negative when none passed.
  double medianSeconds = -1;
  /// Mean balls shot per human-like run.
  double shots = 0;
  /// The perfect bot passed.
  bool winnable = false;
  /// Game seconds the perfect bot took (or played before giving up).
  double perfectSeconds = 0;
  /// Wall seconds the worker spent on the level, for the cost of a run.
  double workSeconds = 0;
  /// Practised runs played, and of which passed.
  int practisedRuns = 0;
  int practisedPasses = 0;
  /// Game seconds of each passed run, ascending; medianSeconds is their median.
  std::vector<double> passSeconds;

  /// Human-like passes in percent of runs.
  double passRate() const { return runs > 0 ? 100.0 * passes / runs : 0.0; }
  /// Practised passes in percent of runs; negative when none were played.
  double practisedRate() const { return practisedRuns > 0 ? 100.0 * practisedPasses / practisedRuns : -1.0; }
  /// Sets runs, passes, medianSeconds and shots from the runs' results (`shotsFired` in all).
  void setRuns(int played, std::vector<double> passTimes, double shotsFired);
  /// One line of numbers, read back by parse().
  std::string encode() const;
  /// The outcome encode() wrote; throws std::runtime_error on anything else.
  static LevelOutcome parse(const std::string& text);
};

/// Flags a level can carry.
enum Flag : unsigned { kUnwinnable = 1u, kWall = 2u, kPlateau = 4u };

struct LevelRow {
  LevelParams params;
  LevelOutcome outcome;
  /// Flags, or-ed.
  unsigned flags = 0;
};

/// This many levels or more in a row that bring no new field make a plateau.
constexpr int kPlateauLevels = 10;
/// A level brings no new field when one of this many levels before it had the same one.
constexpr int kRepeatLookback = 10;

/// Sets the flags of `rows` (consecutive levels, in order). A wall is a level where a criterion
/// of the curve breaks (FindFaults), not a drop between neighbours: a sawtooth is made of those.
void MarkFlags(std::vector<LevelRow>& rows);
/// The flags as words: "unwinnable,wall", or "-" for none.
std::string FlagText(unsigned flags);
/// The rows as tune.tsv: a header line, then one line per level.
void WriteTsv(const std::vector<LevelRow>& rows, std::ostream& out);

}  // namespace vt::tune
