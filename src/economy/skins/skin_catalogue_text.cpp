#include "economy/skins/skin_catalogue_text.hpp"

#include "core/level/level_data_text.hpp"
#include "platform/base/log.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace vt {
namespace {

// The order must match the column indexes used in ParseSkinRow, since both the split and the
// number parsing work by position.
constexpr std::array<std::string_view, 10> kFieldNames{"skinID",  "skinName", "unlockCost", "item01",  "item02",
                                                       "item03",  "model01",  "model02",    "model03", "icon"};

std::int32_t ParseNumber(std::string_view text, std::size_t index) {
  // One optional sign, then decimal digits, nothing around them.
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const bool doubleSign = digits.size() != text.size() && !digits.empty() && digits.front() == '-';
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (doubleSign || error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument(
        fmt::format("field {} ({}) is not a decimal integer: \"{}\"", index + 1, kFieldNames[index], text));
  }
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument(
        fmt::format("field {} ({}) is out of the 32-bit range: \"{}\"", index + 1, kFieldNames[index], text));
  }
  return value;
}

}  // namespace

EditSkinData ParseSkinRow(std::string_view row) {
  std::array<std::string_view, kFieldNames.size()> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (count < fields.size()) {
    const std::size_t tab = row.find('\t', start);
    fields[count++] = row.substr(start, tab == std::string_view::npos ? tab : tab - start);
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (count < fields.size()) {
    throw std::invalid_argument(
        fmt::format("expected at least {} tab-separated fields (skinID … icon), found {}", fields.size(), count));
  }
  EditSkinData skin;
  skin.skinID = fields[0];
  skin.skinName = fields[1];
  skin.unlockCost = ParseNumber(fields[2], 2);
  skin.item01 = ParseNumber(fields[3], 3);
  skin.item02 = ParseNumber(fields[4], 4);
  skin.item03 = ParseNumber(fields[5], 5);
  skin.model01 = fields[6];
  skin.model02 = fields[7];
  skin.model03 = fields[8];
  skin.icon = fields[9];
  return skin;
}

SkinCatalogueParse ParseSkinCatalogue(std::string_view content) {
  SkinCatalogueParse parse;
  const std::vector<TableLine> lines = SplitTableLines(content);
  // The first line is the header.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    try {
      parse.skins.push_back(ParseSkinRow(lines[i].text));
    } catch (const std::invalid_argument& bad) {
      parse.error = SkinCatalogueError{lines[i].number, bad.what()};
      break;
    }
  }
  return parse;
}

std::optional<SkinCatalogueText> LoadSkinCatalogueText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("skins: cannot read the skin catalogue {}", path.string());
    return std::nullopt;
  }
  return SkinCatalogueText{path.string(), std::string(std::istreambuf_iterator<char>(in), {})};
}

}  // namespace vt
