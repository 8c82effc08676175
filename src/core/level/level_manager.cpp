#include "core/level/level_manager.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace vt {
namespace {

// Past the last level, play cycles through this many entries starting at kCycleFirstEntry.
constexpr int kCycleLength = kLastCycledLevel - Level::maxLevel;
constexpr int kCycleFirstEntry = 100;

}  // namespace

int LevelTableIndex(int levelNumber, int tmp_level) {
  if (tmp_level != 0) return tmp_level;
  if (levelNumber <= Level::maxLevel) return levelNumber;
  return (levelNumber - Level::maxLevel) % kCycleLength + kCycleFirstEntry;
}

LevelManager* LevelManager::self = nullptr;

LevelManager::LevelManager() {
  levels.reserve(Level::maxLevel);
  // Numbers up to maxLevel never clamp, so the table needs no saved state.
  const LevelProgressWriter noProgress;
  for (int n = 1; n <= Level::maxLevel; ++n) levels.emplace_back(n, noProgress);
  self = this;
}

LevelManager::~LevelManager() {
  if (self == this) self = nullptr;
}

Level& LevelManager::GetLevel(int level) {
  return const_cast<Level&>(static_cast<const LevelManager&>(*this).GetLevel(level));
}

const Level& LevelManager::GetLevel(int level) const {
  if (level < 1 || static_cast<std::size_t>(level) > levels.size()) {
    throw std::out_of_range(
        fmt::format("level table entry {} is outside 1..{}", level, levels.size()));
  }
  return levels[static_cast<std::size_t>(level - 1)];
}

}  // namespace vt
