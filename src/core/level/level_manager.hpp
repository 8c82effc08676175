#pragma once
// The level table: one generated record per level number, 1 to Level::maxLevel.
#include <vector>

#include "core/level/level.hpp"
#include "core/singleton.hpp"

namespace vt {

/// The table entry that level number `levelNumber` plays: `tmp_level` when it is non-zero, the
/// number itself up to Level::maxLevel, and past that a cycle through entries 100 to 1099.
int LevelTableIndex(int levelNumber, int tmp_level);

/// The last level number that plays an entry no lower number has played in its turn of the
/// cycle: every level past it repeats one of 1 to this.
inline constexpr int kLastCycledLevel = Level::maxLevel + 1000;

/// The one level manager; the match controller reaches it through the single-instance accessor.
class LevelManager : public Singleton<LevelManager> {
 public:
  /// The one level manager, set when it is created and cleared when it is destroyed.
  static LevelManager* self;

  /// The level table; entry k (from 1) sits at position k - 1.
  std::vector<Level> levels;

  /// Builds the full table and registers this manager as `self`.
  LevelManager();
  ~LevelManager() override;
  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;

  /// Table entry `level`, counted from 1; throws std::out_of_range outside 1..levels.size().
  Level& GetLevel(int level);
  /// Table entry `level`, counted from 1; throws std::out_of_range outside 1..levels.size().
  const Level& GetLevel(int level) const;
};

}  // namespace vt
