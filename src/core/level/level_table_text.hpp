#pragma once
// The level table as tab-separated text, for the command line.
#include <string>
#include <vector>

#include "core/level/level.hpp"

namespace vt {

class LevelManager;

/// The field names of Level in declared order, tab-separated, without a line end.
std::string LevelHeaderLine();

/// The fields of `level` in declared order, tab-separated, without a line end; booleans as
/// true/false, floats in their shortest round-trip form.
std::string LevelLine(const Level& level);

/// Header and one line per entry, each ending in a line feed.
std::string LevelTableText(const std::vector<Level>& levels);

/// The entry that level number `levelNumber` plays, as two lines ending in line feeds: the
/// header led by an "entry" column, then the entry index and the entry's fields. Throws
/// std::out_of_range when the number maps outside the table.
std::string LevelEntryText(const LevelManager& manager, int levelNumber, int tmp_level = 0);

}  // namespace vt
