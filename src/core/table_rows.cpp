#include "core/table_rows.hpp"

#include "core/level/level_data_text.hpp"
#include "platform/base/bounded_file.hpp"
#include "platform/base/log.hpp"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace vt {

std::optional<TableRowError> ForEachTableRow(std::string_view content,
                                             const std::function<void(std::string_view row, int line)>& row) {
  const std::vector<TableLine> lines = SplitTableLines(content);
  // The first line is the header.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    try {
      row(lines[i].text, lines[i].number);
    } catch (const std::invalid_argument& bad) {
      return TableRowError{lines[i].number, bad.what()};
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> SplitTableRow(std::string_view row, std::span<const std::string_view> names) {
  std::vector<std::string_view> fields;
  fields.reserve(names.size());
  std::size_t start = 0;
  while (fields.size() < names.size()) {
    const std::size_t tab = row.find('\t', start);
    fields.push_back(row.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() < names.size()) {
    throw std::invalid_argument(fmt::format("expected at least {} tab-separated fields ({} … {}), found {}",
                                            names.size(), names.front(), names.back(), fields.size()));
  }
  return fields;
}

std::int32_t ParseTableNumber(std::span<const std::string_view> fields, std::size_t index,
                              std::span<const std::string_view> names) {
  const std::string_view text = fields[index];
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const bool doubleSign = digits.size() != text.size() && !digits.empty() && digits.front() == '-';
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (doubleSign || error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument(
        fmt::format("field {} ({}) is not a decimal integer: \"{}\"", index + 1, names[index], text));
  }
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument(
        fmt::format("field {} ({}) is out of the 32-bit range: \"{}\"", index + 1, names[index], text));
  }
  return value;
}

void CheckTableNumber(std::string_view row, std::size_t index, std::span<const std::string_view> names,
                      std::int32_t value, TableNumberRange range) {
  if (value >= range.min && value <= range.max) return;
  const std::vector<std::string_view> fields = SplitTableRow(row, names);
  const auto column = static_cast<std::size_t>(fields[index].data() - row.data()) + 1;
  throw std::invalid_argument(fmt::format("column {}: field {} ({}) is {}; it must be from {} to {}", column,
                                          index + 1, names[index], value, range.min, range.max));
}

std::optional<TableText> LoadTableText(const std::filesystem::path& path, std::string_view what) {
  BoundedFile file = readBoundedFile(path);
  if (file.outcome == BoundedFile::Outcome::CannotOpen) {
    log::error("{}: cannot read {}", what, path.string());
    return std::nullopt;
  }
  if (!file.read()) {
    log::error("{}: {} {}", what, path.string(), file.reason());
    return std::nullopt;
  }
  return TableText{path.string(), std::move(file.content)};
}

}  // namespace vt
