#include "platform/text/string_table.hpp"

#include "platform/base/bounded_file.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace vt::text {
namespace {

struct Line {
  std::size_t number;
  std::string_view text;
};

// CR LF counts as one break so that line numbers match what an editor shows.
std::vector<Line> splitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t number = 1;
  std::size_t start = 0;
  // Runs one position past the end so that a last line without a line break is stored too.
  for (std::size_t i = 0; i <= content.size(); ++i) {
    const bool end = i == content.size();
    if (!end && content[i] != '\n' && content[i] != '\r') continue;
    if (i > start) lines.push_back({number, content.substr(start, i - start)});
    if (!end && content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    ++number;
    start = i + 1;
  }
  return lines;
}

// Yields one field more than there are tabs, so front() is always valid and a trailing tab gives
// an empty last field.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Consumes both characters of a known escape, so an escaped backslash followed by n gives a
// backslash and the letter n, not a line break. An unknown escape or a backslash at the very end
// stays as written.
std::string unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      const char next = cell[i + 1];
      if (next == 'n' || next == 't' || next == '\\') {
        out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : '\\');
        ++i;
        continue;
      }
    }
    out.push_back(cell[i]);
  }
  return out;
}

}  // namespace

// The base class is built first, so the message is formatted before source is moved into the
// member.
TableError::TableError(std::string source, std::size_t line, const std::string& problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", source, line, problem)
                                  : fmt::format("{}: {}", source, problem)),
      source_(std::move(source)),
      line_(line) {}

std::size_t StringTable::columnOf(std::string_view language) const {
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] == language) return i;
  }
  return std::string_view::npos;
}

StringTable parseStringTable(std::string_view content, const std::string& source) {
  // A leading UTF-8 byte order mark would otherwise stick to the first field and fail the 'key'
  // check.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  const std::vector<Line> lines = splitLines(content);
  if (lines.empty()) throw TableError(source, 0, "the table is empty; it needs a header line 'key<TAB>English...'");

  const auto header = splitFields(lines.front().text);
  if (header.front() != "key") {
    throw TableError(source, lines.front().number,
                     fmt::format("the header must start with 'key', found '{}'", header.front()));
  }
  StringTable table;
  // Field 0 is the key, so header field i becomes language column i - 1; the cells of each row
  // shift the same way.
  for (std::size_t i = 1; i < header.size(); ++i) {
    const std::string name(header[i]);
    if (name.empty()) throw TableError(source, lines.front().number, fmt::format("language column {} has no name", i));
    if (table.columnOf(name) != std::string_view::npos) {
      throw TableError(source, lines.front().number, fmt::format("language '{}' appears twice", name));
    }
    table.languages.push_back(name);
  }
  if (table.columnOf(kFallbackLanguage) == std::string_view::npos) {
    throw TableError(source, lines.front().number, "no English column; every table needs one to fall back on");
  }

  std::unordered_map<std::string, std::size_t> lineOfKey;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const auto fields = splitFields(line.text);
    // An empty translation must keep its tab: under a header of key and two languages, a row with
    // one tab has 2 fields against 3 and is refused.
    if (fields.size() != header.size()) {
      throw TableError(source, line.number,
                       fmt::format("{} fields, but the header has {}", fields.size(), header.size()));
    }
    std::string key(fields.front());
    if (key.empty()) throw TableError(source, line.number, "the key is empty");
    if (auto seen = lineOfKey.find(key); seen != lineOfKey.end()) {
      throw TableError(source, line.number,
                       fmt::format("duplicate key '{}' (first on line {})", key, seen->second));
    }
    lineOfKey.emplace(key, line.number);
    std::vector<std::string> row;
    row.reserve(table.languages.size());
    for (std::size_t i = 1; i < fields.size(); ++i) row.push_back(unescape(fields[i]));
    // The index is taken before keys grows; keys and cells then gain one entry each, so it fits
    // both.
    table.rowOf.emplace(key, table.keys.size());
    table.keys.push_back(std::move(key));
    table.cells.push_back(std::move(row));
  }
  return table;
}

StringTable loadStringTable(const std::filesystem::path& path) {
  const BoundedFile file = readBoundedFile(path);
  if (!file.read()) throw TableError(path.string(), 0, file.reason());
  return parseStringTable(file.content, path.string());
}

}  // namespace vt::text
