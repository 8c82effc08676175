/*
 * Checks the text form of the level table: a header, then one tab-separated line per level in the
 * header's column order. LevelLine is the building block, LevelTableText joins the lines of all
 * entries, and LevelEntryText prints the one entry that a level number plays. Expected lines come
 * from the generator or from LevelLine itself.
 */
#include "core/level/level_table_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/level/level_manager.hpp"

namespace vt {
namespace {

// A separator at the very end adds no empty part, so text that ends in a newline splits into
// exactly its lines.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

TEST(LevelTableText, HeaderNamesTheFieldsInDeclaredOrder) {
  EXPECT_EQ(LevelHeaderLine(),
            "levelNumber\tkeeper\twind\tsmoothDecal\tballNumber\tplayerNumber\tsizeRayonRation\t"
            "rotateDelay\trotateEaseType\trotateLoopType");
}

TEST(LevelTableText, LinesPrintBooleansAndShortestFloats) {
  const struct {
    int n;
    const char* line;
  } cases[] = {
      {10, "10\t0\t0\ttrue\t5\t6\t0.100000024\t10\t1\t2"},
      {19, "19\t0\t0\tfalse\t9\t2\t1\t11\t1\t2"},
      {601, "601\t0\t0\tfalse\t6\t5\t0.19999999\t14\t1\t1"},
  };
  // The digits are the shortest that give back the same float: level 601 has 1 - 0.8f, which is
  // not 0.2f and prints as 0.19999999.
  for (const auto& c : cases) EXPECT_EQ(LevelLine(Level(c.n, LevelProgressWriter{})), c.line);

  Level edited(1, LevelProgressWriter{});
  edited.keeper = 1;
  edited.wind = -3;
  // Keeper and wind are columns 1 and 2 here, not 3 and 4 as in the text LevelEdit reads.
  EXPECT_EQ(SplitAt(LevelLine(edited), '\t')[1], "1");
  EXPECT_EQ(SplitAt(LevelLine(edited), '\t')[2], "-3");
}

TEST(LevelTableText, TablePrintsEveryEntryAndItsFloatsReadBackExactly) {
  const LevelManager manager;
  const std::vector<std::string> lines = SplitAt(LevelTableText(manager.levels), '\n');
  // One header and 1200 entries.
  ASSERT_EQ(lines.size(), 1201u);
  EXPECT_EQ(lines[0], LevelHeaderLine());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Level& entry = manager.levels[i - 1];
    const std::vector<std::string> fields = SplitAt(lines[i], '\t');
    ASSERT_EQ(fields.size(), 10u) << lines[i];
    // Exact equality is meant: a digit too few in the text would read back as a neighbouring
    // float.
    ASSERT_EQ(std::strtof(fields[6].c_str(), nullptr), entry.sizeRayonRation) << lines[i];
    ASSERT_EQ(std::strtof(fields[7].c_str(), nullptr), entry.rotateDelay) << lines[i];
  }
}

TEST(LevelTableText, EntryFormShowsTheEntryALevelNumberPlays) {
  const LevelManager manager;
  const std::string header = "entry\t" + LevelHeaderLine() + "\n";
  EXPECT_EQ(LevelEntryText(manager, 7), header + "7\t" + LevelLine(manager.GetLevel(7)) + "\n");
  EXPECT_EQ(LevelEntryText(manager, 2200),
            header + "100\t" + LevelLine(manager.GetLevel(100)) + "\n");
  // The third argument overrides the mapping, so entry 5 is shown instead of 100.
  EXPECT_EQ(LevelEntryText(manager, 2200, 5),
            header + "5\t" + LevelLine(manager.GetLevel(5)) + "\n");
  EXPECT_THROW(LevelEntryText(manager, 0), std::out_of_range);
}

}  // namespace
}  // namespace vt
