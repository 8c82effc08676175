/*
 * Formats levels as tab-separated text, where the header and the row are two separate literals
 * that must keep the same ten columns in the same order.
 */
#include "core/level/level_table_text.hpp"

#include <fmt/format.h>

#include "core/level/level_manager.hpp"

namespace vt {

std::string LevelHeaderLine() {
  return "levelNumber\tkeeper\twind\tsmoothDecal\tballNumber\tplayerNumber\tsizeRayonRation\t"
         "rotateDelay\trotateEaseType\trotateLoopType";
}

std::string LevelLine(const Level& level) {
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", level.levelNumber, level.keeper,
                     level.wind, level.smoothDecal, level.ballNumber, level.playerNumber,
                     level.sizeRayonRation, level.rotateDelay, level.rotateEaseType,
                     level.rotateLoopType);
}

std::string LevelTableText(const std::vector<Level>& levels) {
  std::string text = LevelHeaderLine() + '\n';
  for (const Level& level : levels) {
    text += LevelLine(level);
    text += '\n';
  }
  return text;
}

std::string LevelEntryText(const LevelManager& manager, int levelNumber, int tmp_level) {
  // The level number is first mapped to a table index, and that index fills the entry column, so
  // it can differ from the levelNumber printed beside it.
  const int entry = LevelTableIndex(levelNumber, tmp_level);
  const Level& level = manager.GetLevel(entry);
  return fmt::format("entry\t{}\n{}\t{}\n", LevelHeaderLine(), entry, LevelLine(level));
}

}  // namespace vt
