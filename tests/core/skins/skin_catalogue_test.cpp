#include "core/skins/skin_catalogue_text.hpp"
#include "core/skins/skin_data.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "rewards/missions/mission_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vt {
namespace {

const std::string kHeader = "skinID\tskinName\tunlockCost\titem01\titem02\titem03\tmodel01\tmodel02\tmodel03\ticon\n";
const std::string kRowA = "A\tAlpha\t0\t10\t20\t30\tA_01\tA_02\tA_03\ticon_A";
const std::string kRowB = "B\tBeta\t500\t15\t25\t35\tB_01\tB_02\tB_03\ticon_B";

TEST(SkinCatalogueText, ReadsTheTenFieldsOfEveryRowInOrder) {
  const SkinCatalogueParse parse = ParseSkinCatalogue(kHeader + kRowA + "\n" + kRowB + "\textra\tfields\n");
  ASSERT_FALSE(parse.error);
  ASSERT_EQ(parse.skins.size(), 2u);
  EXPECT_EQ(parse.skins[0], (EditSkinData{"A", "Alpha", 0, 10, 20, 30, "A_01", "A_02", "A_03", "icon_A"}));
  EXPECT_EQ(parse.skins[1], (EditSkinData{"B", "Beta", 500, 15, 25, 35, "B_01", "B_02", "B_03", "icon_B"}));
}

TEST(SkinCatalogueText, LineEndsAndBlankLinesDoNotMatter) {
  const SkinCatalogueParse lf = ParseSkinCatalogue(kHeader + kRowA + "\n" + kRowB + "\n");
  const SkinCatalogueParse crlf = ParseSkinCatalogue("skinID\r\n" + kRowA + "\r\n\r\n" + kRowB + "\r\n");
  const SkinCatalogueParse noFinalEnd = ParseSkinCatalogue(kHeader + kRowA + "\n" + kRowB);
  EXPECT_EQ(crlf.skins, lf.skins);
  EXPECT_EQ(noFinalEnd.skins, lf.skins);
  EXPECT_EQ(lf.skins.size(), 2u);
}

TEST(SkinCatalogueText, HeaderAloneIsAnEmptyCatalogue) {
  const SkinCatalogueParse parse = ParseSkinCatalogue(kHeader);
  EXPECT_TRUE(parse.skins.empty());
  EXPECT_FALSE(parse.error);
}

struct BadRowCase {
  const char* label;
  std::string row;
  const char* problem;
};

TEST(SkinCatalogueText, ABadRowStopsReadingAtItsLine) {
  const BadRowCase cases[] = {
      {"nine fields", "C\tGamma\t1\t2\t3\t4\tC_01\tC_02\tC_03", "found 9"},
      {"price not a number", "C\tGamma\tcheap\t2\t3\t4\tC_01\tC_02\tC_03\ticon_C", "unlockCost"},
      {"fraction", "C\tGamma\t1\t2.5\t3\t4\tC_01\tC_02\tC_03\ticon_C", "item01"},
      {"space around digits", "C\tGamma\t1\t2\t 3\t4\tC_01\tC_02\tC_03\ticon_C", "item02"},
      {"empty number", "C\tGamma\t1\t2\t3\t\tC_01\tC_02\tC_03\ticon_C", "item03"},
      {"beyond 32 bits", "C\tGamma\t4294967296\t2\t3\t4\tC_01\tC_02\tC_03\ticon_C", "32-bit"},
      // Values that parse but would pay the player.
      {"price that pays", "C\tGamma\t-100\t2\t3\t4\tC_01\tC_02\tC_03\ticon_C",
       "column 9: field 3 (unlockCost) is -100; it must be from 0 to 10000000"},
      {"pieces that pay", "C\tGamma\t1\t2\t-3\t4\tC_01\tC_02\tC_03\ticon_C", "field 5 (item02) is -3"},
      {"a free step", "C\tGamma\t1\t2\t3\t0\tC_01\tC_02\tC_03\ticon_C", "field 6 (item03) is 0"},
      {"a skinID already taken", "A\tGamma\t1\t2\t3\t4\tC_01\tC_02\tC_03\ticon_C",
       "field 1 (skinID) \"A\" is the skinID of skin 1 already"},
  };
  for (const auto& c : cases) {
    // Rows: header on line 1, A on 2, a blank line 3, the bad row on 4, B after it.
    const std::string text = kHeader + kRowA + "\n\n" + c.row + "\n" + kRowB + "\n";
    const SkinCatalogueParse parse = ParseSkinCatalogue(text);
    ASSERT_EQ(parse.skins.size(), 1u) << c.label;
    EXPECT_EQ(parse.skins[0].skinID, "A") << c.label;
    ASSERT_TRUE(parse.error) << c.label;
    EXPECT_EQ(parse.error->line, 4) << c.label;
    EXPECT_NE(parse.error->problem.find(c.problem), std::string::npos) << c.label << ": " << parse.error->problem;

    Scene scene;
    log::Capture capture;
    auto& data = scene.createObject("SkinData").addComponent<SkinData>();
    data.SkinDataText = SkinCatalogueText{"tables/skins.tsv", text};
    data.init();
    EXPECT_EQ(data.EditSkinsDatas.size(), 1u) << c.label;
    EXPECT_TRUE(capture.contains("tables/skins.tsv:4:")) << c.label;
  }
}

TEST(SkinCatalogueText, SignedNumbersAreDecimalIntegers) {
  const auto skin = ParseSkinRow("C\tGamma\t+7\t-2\t0\t2147483647\tC_01\tC_02\tC_03\ticon_C");
  EXPECT_EQ(skin.unlockCost, 7);
  EXPECT_EQ(skin.item01, -2);
  EXPECT_EQ(skin.item03, 2147483647);
  EXPECT_THROW(ParseSkinRow("C\tGamma\t+-7\t0\t0\t0\tC_01\tC_02\tC_03\ticon_C"), std::invalid_argument);
}

TEST(SkinData, RebuildsFromItsTextOnlyWhenToldTo) {
  const std::vector<EditSkinData> inScene{{"S", "Scene skin", 0, 1, 1, 1, "S_01", "S_02", "S_03", "icon_S"}};
  for (const bool doReset : {false, true}) {
    Scene scene;
    auto& data = scene.createObject("SkinData").addComponent<SkinData>();
    EXPECT_EQ(SkinData::Instance, &data);
    data.EditSkinsDatas = inScene;
    data.DoReset = doReset;
    data.SkinDataText = SkinCatalogueText{"skins.tsv", kHeader + kRowA + "\n" + kRowB};
    scene.runFrame(1.0 / 60);
    if (doReset) {
      ASSERT_EQ(data.EditSkinsDatas.size(), 2u);
      EXPECT_EQ(data.EditSkinsDatas[1].skinID, "B");
    } else {
      EXPECT_EQ(data.EditSkinsDatas, inScene);
    }
  }
  EXPECT_EQ(SkinData::Instance, nullptr);
}

TEST(SkinData, InitWithoutATextKeepsTheList) {
  Scene scene;
  auto& data = scene.createObject("SkinData").addComponent<SkinData>();
  data.EditSkinsDatas = {{"S", "Scene skin", 0, 1, 1, 1, "S_01", "S_02", "S_03", "icon_S"}};
  data.init();
  EXPECT_EQ(data.EditSkinsDatas.size(), 1u);
}

TEST(ShippedSkinCatalogue, LoadsWholeAndNamesModelsThatExist) {
  const std::filesystem::path assets = VT_ASSET_DIR;
  log::Capture capture;
  const auto text = LoadSkinCatalogueText(assets / "tables" / "skins.tsv");
  ASSERT_TRUE(text);
  const SkinCatalogueParse parse = ParseSkinCatalogue(text->content);
  ASSERT_FALSE(parse.error) << parse.error->line << ": " << parse.error->problem;
  // Every tier of the unlock and upgrade missions can be reached: the first skin comes owned,
  // and each other one unlocks once and upgrades twice.
  const auto count = static_cast<std::int32_t>(parse.skins.size());
  EXPECT_GE(count - 1, MissionData::mission3.back());
  EXPECT_GE(2 * count, MissionData::mission4.back());
  // Saves name skins by id and the saved choice by index: the first skins keep both.
  const char* const firstSkins[] = {"Classic", "Blaze", "Ocean", "Forest", "Royal", "Sunset"};
  for (std::size_t i = 0; i < std::size(firstSkins) && i < parse.skins.size(); ++i) {
    EXPECT_EQ(parse.skins[i].skinID, firstSkins[i]);
  }

  EXPECT_EQ(parse.skins.front().unlockCost, 0) << "the first skin is the free one every player owns";
  std::set<std::string> ids, models;
  for (const EditSkinData& skin : parse.skins) {
    EXPECT_TRUE(ids.insert(skin.skinID).second) << "duplicate skinID " << skin.skinID;
    EXPECT_FALSE(skin.skinName.empty()) << skin.skinID;
    EXPECT_GE(skin.unlockCost, 0) << skin.skinID;
    for (const int pieces : {skin.item01, skin.item02, skin.item03}) EXPECT_GT(pieces, 0) << skin.skinID;
    for (const std::string& model : {skin.model01, skin.model02, skin.model03}) {
      EXPECT_TRUE(std::filesystem::exists(assets / "models" / (model + ".toml"))) << model;
      EXPECT_TRUE(models.insert(model).second) << "each skin has models of its own: " << model;
    }
    EXPECT_EQ(skin.icon, "icon_" + skin.skinID);
  }
  EXPECT_TRUE(capture.lines().empty());
}

TEST(ShippedSkinCatalogue, AMissingFileIsLoggedNotThrown) {
  log::Capture capture;
  EXPECT_FALSE(LoadSkinCatalogueText("/nonexistent/skins.tsv"));
  EXPECT_TRUE(capture.contains("/nonexistent/skins.tsv"));
}

}  // namespace
}  // namespace vt
