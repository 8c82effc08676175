#pragma once
// The translation table: one row per text key, one column per language.
//
// File format (tab-separated, one header line, lines split at CR and at LF, blank lines skipped):
//   key<TAB>English<TAB>French ...
//   BtnOk<TAB>OK<TAB>OK ...
// Cells may write a line break as \n, a tab as \t and a backslash as \\.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vt::text {

/// A malformed table; the message names the file, the line and the problem.
class TableError : public std::runtime_error {
 public:
  TableError(std::string source, std::size_t line, const std::string& problem);

  /// The file (or source name) the table came from.
  const std::string& source() const { return source_; }
  /// The 1-based line of the problem, 0 when it concerns the whole file.
  std::size_t line() const { return line_; }

 private:
  std::string source_;
  std::size_t line_;
};

/// The parsed table; cells are indexed [language][row].
struct StringTable {
  /// The language names of the header, in column order.
  std::vector<std::string> languages;
  /// The keys, in file order.
  std::vector<std::string> keys;
  /// Row index of each key.
  std::unordered_map<std::string, std::size_t> rowOf;
  /// cells[row][language]; an empty cell means "no translation".
  std::vector<std::vector<std::string>> cells;

  /// Column of `language` (exact spelling), or npos.
  std::size_t columnOf(std::string_view language) const;
};

/// The language every table must have; missing translations fall back to it.
inline constexpr std::string_view kFallbackLanguage = "English";

/// Parses table text; `source` names it in errors. Throws TableError.
StringTable parseStringTable(std::string_view content, const std::string& source);

/// Reads and parses a table file. Throws TableError (also when the file cannot be read).
StringTable loadStringTable(const std::filesystem::path& path);

}  // namespace vt::text
