#include "core/skins/skin_catalogue_text.hpp"

#include <array>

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

SkinCatalogueParse ParseSkinCatalogue(std::string_view content) {
  SkinCatalogueParse parse;
  if (auto bad = ForEachTableRow(content, [&](std::string_view row, int) { parse.skins.push_back(ParseSkinRow(row)); })) {
    parse.error = SkinCatalogueError{bad->line, std::move(bad->problem)};
  }
  return parse;
}

std::optional<SkinCatalogueText> LoadSkinCatalogueText(const std::filesystem::path& path) {
  return LoadTableText(path, "skins: the skin catalogue");
}

}  // namespace vt
