#include "core/skins/skin_catalogue_text.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace vt {
namespace {

constexpr std::array<std::string_view, 10> kFieldNames{"skinID",  "skinName", "unlockCost", "item01",  "item02",
                                                       "item03",  "model01",  "model02",    "model03", "icon"};

}  // namespace

EditSkinData ParseSkinRow(std::string_view row) {
  const std::vector<std::string_view> fields = SplitTableRow(row, kFieldNames);
  const auto number = [&](std::size_t index) { return ParseTableNumber(fields, index, kFieldNames); };
  EditSkinData skin;
  skin.skinID = fields[0];
  skin.skinName = fields[1];
  skin.unlockCost = number(2);
  skin.item01 = number(3);
  skin.item02 = number(4);
  skin.item03 = number(5);
  skin.model01 = fields[6];
  skin.model02 = fields[7];
  skin.model03 = fields[8];
  skin.icon = fields[9];
  return skin;
}

namespace {

void CheckSkinRow(std::string_view row, const EditSkinData& skin, const std::vector<EditSkinData>& before) {
  CheckTableNumber(row, 2, kFieldNames, skin.unlockCost, kUnlockCostRange);
  CheckTableNumber(row, 3, kFieldNames, skin.item01, kSkinPiecesRange);
  CheckTableNumber(row, 4, kFieldNames, skin.item02, kSkinPiecesRange);
  CheckTableNumber(row, 5, kFieldNames, skin.item03, kSkinPiecesRange);
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].skinID == skin.skinID) {
      throw std::invalid_argument(fmt::format("column 1: field 1 (skinID) \"{}\" is the skinID of skin {} already",
                                              skin.skinID, i + 1));
    }
  }
}

}  // namespace

SkinCatalogueParse ParseSkinCatalogue(std::string_view content) {
  SkinCatalogueParse parse;
  if (auto bad = ForEachTableRow(content, [&](std::string_view row, int) {
        EditSkinData skin = ParseSkinRow(row);
        CheckSkinRow(row, skin, parse.skins);
        parse.skins.push_back(std::move(skin));
      })) {
    parse.error = SkinCatalogueError{bad->line, std::move(bad->problem)};
  }
  return parse;
}

std::optional<SkinCatalogueText> LoadSkinCatalogueText(const std::filesystem::path& path) {
  return LoadTableText(path, "skins: the skin catalogue");
}

}  // namespace vt
