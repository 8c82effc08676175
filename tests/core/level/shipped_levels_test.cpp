// The level data text that ships with the game.
#include <gtest/gtest.h>

#include <string>

#include "core/level/level_edit.hpp"
#include "core/level/level_manager.hpp"

namespace vt {
namespace {

// The counts the levels are shaped with (docs/difficulty.md): a queue that fits the screen, a
// ring that still has gaps, a keeper only once a player knows the ring.
TEST(ShippedLevelData, OneRowPerLevelWithCountsInsideTheDesignRanges) {
  LevelManager manager;
  LevelEdit edit;
  edit.DataText = LoadLevelDataText(std::string(VT_ASSET_DIR) + "/tables/levels.tsv");
  edit.DoReset = true;
  ASSERT_NO_THROW(edit.Start());

  const std::vector<TableLine> lines = SplitTableLines(edit.DataText->content);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, "levelNumber\tballNumber\tplayerNumber\tkeeper\twind");

  ASSERT_EQ(edit.EditLevelDatas.size(), static_cast<std::size_t>(Level::maxLevel));
  int keepers = 0;
  for (std::size_t i = 0; i < edit.EditLevelDatas.size(); ++i) {
    const EditLevelData& row = edit.EditLevelDatas[i];
    const int position = static_cast<int>(i) + 1;
    SCOPED_TRACE(position);
    // The number stays the level's own or the next one: only its parity, the ring's direction
    // and so its speed, is a knob of the data (docs/difficulty.md). Levels 1-10 keep theirs.
    ASSERT_TRUE(row.levelNumber == position || (position > 10 && row.levelNumber == position + 1)) << row.levelNumber;
    ASSERT_GE(row.ballNumber, 1);
    ASSERT_LE(row.ballNumber, 9);
    ASSERT_GE(row.playerNumber, position == 1 ? 0 : 1);
    ASSERT_LE(row.playerNumber, position == 1 ? 0 : 8);
    ASSERT_TRUE(row.keeper == 0 || row.keeper == 1);
    ASSERT_EQ(row.wind, 0);
    if (row.keeper != 0) {
      ASSERT_GE(position, 10) << "no goalkeeper before level 10";
      ++keepers;
    }
    const Level& entry = manager.GetLevel(position);
    ASSERT_EQ(entry.ballNumber, row.ballNumber);
    ASSERT_EQ(entry.playerNumber, row.playerNumber);
    ASSERT_EQ(entry.keeper, row.keeper);
  }
  EXPECT_GT(keepers, 0);
}

}  // namespace
}  // namespace vt
