// The level data text that ships with the game.
#include <gtest/gtest.h>

#include <string>

#include "core/level/level_edit.hpp"
#include "core/level/level_manager.hpp"

namespace vt {
namespace {

TEST(ShippedLevelData, ParsesAndStaysConsistentWithTheGenerator) {
  LevelManager manager;
  LevelEdit edit;
  edit.DataText = LoadLevelDataText(std::string(VT_ASSET_DIR) + "/tables/levels.tsv");
  edit.DoReset = true;
  ASSERT_NO_THROW(edit.Start());

  const std::vector<TableLine> lines = SplitTableLines(edit.DataText->content);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, "levelNumber\tballNumber\tplayerNumber\tkeeper\twind");

  ASSERT_FALSE(edit.EditLevelDatas.empty());
  int keepers = 0;
  for (std::size_t i = 0; i < edit.EditLevelDatas.size(); ++i) {
    const EditLevelData& row = edit.EditLevelDatas[i];
    const int position = static_cast<int>(i) + 1;
    SCOPED_TRACE(position);
    const Level generated(position, LevelProgressWriter{});
    ASSERT_EQ(row.levelNumber, position);
    ASSERT_GE(row.ballNumber, 5);
    ASSERT_LE(row.ballNumber, 9);
    ASSERT_GE(row.playerNumber, 0);
    ASSERT_LE(row.playerNumber, 6);
    ASSERT_TRUE(row.keeper == 0 || row.keeper == 1);
    ASSERT_EQ(row.wind, 0);
    ASSERT_EQ(row.ballNumber, generated.ballNumber);
    if (row.keeper != 0) {
      ASSERT_GE(position, 10) << "no goalkeeper before level 10";
      // A keeper may take one defender's place, never more.
      ASSERT_GE(row.playerNumber, generated.playerNumber - 1);
      ASSERT_LE(row.playerNumber, generated.playerNumber);
      ++keepers;
    } else {
      ASSERT_EQ(row.playerNumber, generated.playerNumber);
    }
    ASSERT_EQ(manager.GetLevel(position).keeper, row.keeper);
  }
  EXPECT_GT(keepers, 0);
}

}  // namespace
}  // namespace vt
