// The box table as text and the rules a table must keep before any roll may draw from it.
#include "economy/box/box_data.hpp"
#include "economy/box/box_table_text.hpp"
#include "core/skins/skin_catalogue_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vt {
namespace {

const std::string kHeader = "configID\tweight\ttype\ticon\tnumber\treplaceID\n";
// With three skins a card's type may run from -1, for coins, to 2.
constexpr std::size_t kSkins = 3;

TableText Text(const std::string& rows) { return TableText{"tables/box.tsv", kHeader + rows}; }

// The input mixes what a reader has to tolerate: a CRLF line end, a blank line, a plus sign and a
// seventh field. None of them adds a row or changes a value.
TEST(BoxTableText, ReadsTheSixFieldsOfEveryRowInOrder) {
  const auto table = ReadBoxTable(Text("1\t50\t-1\ticon_Coin_20\t20\t1\r\n\n2\t+5\t2\ticon_B\t1\t1\textra\n"), kSkins);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], (EditBoxData{1, 50, -1, "icon_Coin_20", 20, 1}));
  EXPECT_EQ(table[1], (EditBoxData{2, 5, 2, "icon_B", 1, 1}));
  EXPECT_TRUE(table[0].isCoins());
  EXPECT_FALSE(table[1].isCoins());
}

// Rows that break one rule, with the line and a piece of the message that the error must carry.
struct BadTable {
  const char* label;
  std::string rows;
  int line;  // 0: the whole table
  const char* problem;
};

TEST(BoxTableText, EveryBrokenRuleStopsTheTableWithFileLineAndProblem) {
  const std::string ok = "1\t10\t-1\ticon_Coin_10\t10\t1\n";
  const BadTable cases[] = {
      {"five fields", ok + "2\t10\t0\ticon_A\t1\n", 3, "found 5"},
      {"weight not a number", ok + "2\tmany\t0\ticon_A\t1\t1\n", 3, "(weight)"},
      {"fraction", ok + "2\t1.5\t0\ticon_A\t1\t1\n", 3, "(weight)"},
      {"configID out of order", ok + "3\t10\t0\ticon_A\t1\t1\n", 3, "configID 3 where row 2"},
      {"first configID not 1", "0\t10\t-1\ticon_Coin_10\t10\t1\n", 2, "configID 0 where row 1"},
      {"replaceID not in the table", ok + "2\t10\t0\ticon_A\t1\t3\n", 3, "replaceID 3"},
      {"replaceID 0", ok + "2\t10\t0\ticon_A\t1\t0\n", 3, "replaceID 0"},
      {"type past the catalogue", ok + "2\t10\t3\ticon_A\t1\t1\n", 3, "type 3"},
      {"type below -1", ok + "2\t10\t-2\ticon_A\t1\t1\n", 3, "type -2"},
      {"negative weight", ok + "2\t-1\t0\ticon_A\t1\t1\n", 3, "weight -1"},
      {"coins card that takes", ok + "2\t10\t-1\ticon_Coin_5\t-5\t1\n", 3, "paying -5"},
      {"coins card near 32 bits", ok + "2\t10\t-1\ticon_Coin_5\t2147483647\t1\n", 3,
       "column 21: field 5 (number) is 2147483647; it must be from 0 to 100000"},
      {"weight past a million", ok + "2\t1000001\t0\ticon_A\t1\t1\n", 3,
       "column 3: field 2 (weight) is 1000001; it must be from 0 to 1000000"},
      {"weights adding up to 0", "1\t0\t-1\ticon_Coin_10\t10\t1\n2\t0\t0\ticon_A\t1\t1\n", 0, "add up to 0"},
      {"no rows", "", 0, "add up to 0"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      ReadBoxTable(Text(c.rows), kSkins);
      ADD_FAILURE() << "accepted";
    } catch (const BoxTableError& e) {
      const std::string where = c.line > 0 ? "tables/box.tsv:" + std::to_string(c.line) + ": " : "tables/box.tsv: ";
      EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(BoxData, ATableSetInTheSceneIsCheckedToo) {
  BoxData data;
  data.EditBoxDatas = {{1, 10, -1, "icon_Coin_10", 10, 2}};
  EXPECT_THROW(data.PrepareTable(), BoxTableError) << "replaceID 2 names no card kind";
  BoxData fine;
  // Differs from the table above in replaceID alone, which shows that this field caused the
  // refusal. A kind may name itself as its replacement.
  fine.EditBoxDatas = {{1, 10, -1, "icon_Coin_10", 10, 1}};
  EXPECT_NO_THROW(fine.PrepareTable());
}

TEST(ShippedBoxTable, HasCoinCardsOfSeveralSizesAndAPieceCardForEverySkin) {
  const std::filesystem::path tables = std::filesystem::path(VT_ASSET_DIR) / "tables";
  const auto skins = LoadSkinCatalogueText(tables / "skins.tsv");
  const auto text = LoadTableText(tables / "box.tsv", "box");
  ASSERT_TRUE(skins && text);
  // The real number of skins sets the limit for type, so a piece card for a skin that is not in
  // the catalogue makes ReadBoxTable throw here.
  const std::size_t skinCount = ParseSkinCatalogue(skins->content).skins.size();
  const auto table = ReadBoxTable(*text, skinCount);
  EXPECT_GE(table.size(), 8u);

  std::set<std::int32_t> coinSizes;
  std::set<std::int32_t> skinsWithPieces;
  for (const EditBoxData& card : table) {
    if (card.isCoins()) {
      coinSizes.insert(card.number);
      continue;
    }
    // ReadBoxTable has already held type below skinCount, so once the set reaches that size no
    // skin is left out. The same checks make replaceID - 1 a valid index.
    skinsWithPieces.insert(card.type);
    // A piece card of a finished skin still pays: its replacement is a coins card.
    EXPECT_TRUE(table[static_cast<std::size_t>(card.replaceID - 1)].isCoins()) << "configID " << card.configID;
  }
  EXPECT_GE(coinSizes.size(), 3u);
  EXPECT_EQ(skinsWithPieces.size(), skinCount);
}

}  // namespace
}  // namespace vt
