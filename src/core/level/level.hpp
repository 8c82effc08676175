#pragma once
// One level's parameters, computed from its number by the generator rule.
#include "core/level/progress_sink.hpp"

namespace vt {

struct Level {
  /// The highest level number accepted without clamping the saved progress.
  static constexpr int maxLevel = 1200;

  /// The number the record was made for; its parity sets the ring's turning direction.
  int levelNumber = 0;
  /// Non-zero: the level has a goalkeeper (only the level data text sets it).
  int keeper = 0;
  /// Set only by the level data text; the match does not read it.
  int wind = 0;
  /// The defenders sway in and out from the ring's centre.
  bool smoothDecal = false;
  /// Balls in the queue, and goals needed to pass.
  int ballNumber = 0;
  /// Defenders placed on the ring.
  int playerNumber = 0;
  /// Ratio in tenths, 0.1 to 1.0; the match does not read it.
  float sizeRayonRation = 1.0f;
  /// Seconds for one turn of the ring.
  float rotateDelay = 6.0f;
  /// Easing curve of one turn, as a number of the standard easing enumeration.
  int rotateEaseType = 20;
  /// Loop style of the turn sequence: 0 restart, 1 yoyo, 2 incremental.
  int rotateLoopType = 2;

  /// The generator: the record for level number `level`. For a number above maxLevel it also
  /// writes maxLevel to "LEVEL" and "LEVEL_PLAYED" through `writeProgress` (skipped when empty).
  Level(int level, const LevelProgressWriter& writeProgress);
};

}  // namespace vt
