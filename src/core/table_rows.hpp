#pragma once
// Rows of the economy's design tables (skin catalogue, box table): a header line, then one row
// a line, fields split at TAB, numbers in plain decimal. Each table names its own fields.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A design table's text and the file it came from, which error lines name.
struct TableText {
  /// File name shown in log lines and errors.
  std::string name;
  /// The whole text.
  std::string content;
};

/// Where reading stopped on a bad row.
struct TableRowError {
  /// Physical line of the file, from 1.
  int line = 0;
  /// What is wrong with the row.
  std::string problem;
};

/// Hands every data row of `content` (the header and empty lines skipped) to `row` with its
/// physical line, in order; a row that throws std::invalid_argument stops reading, and its line
/// and problem come back.
std::optional<TableRowError> ForEachTableRow(std::string_view content,
                                             const std::function<void(std::string_view row, int line)>& row);

/// The first `names.size()` tab-separated fields of `row` (later ones ignored); throws
/// std::invalid_argument when there are fewer.
std::vector<std::string_view> SplitTableRow(std::string_view row, std::span<const std::string_view> names);

/// Field `index` (named `names[index]`) as a decimal int32: one optional sign, digits, nothing
/// around them. Throws std::invalid_argument naming the field.
std::int32_t ParseTableNumber(std::span<const std::string_view> fields, std::size_t index,
                              std::span<const std::string_view> names);

/// The range a number of a design table must keep, both ends included: a price, count or amount
/// outside it would pay the player (a negative cost) or overflow a sum.
struct TableNumberRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
};

/// Throws std::invalid_argument naming the column (from 1, in characters), the field and the
/// range when field `index` of `row`, read as `value`, lies outside `range`.
void CheckTableNumber(std::string_view row, std::size_t index, std::span<const std::string_view> names,
                      std::int32_t value, TableNumberRange range);

/// Reads the file at `path`; a file over the input limit is refused the same way. nothing (and a log line naming the file and `what`) when it cannot.
std::optional<TableText> LoadTableText(const std::filesystem::path& path, std::string_view what);

}  // namespace vt
