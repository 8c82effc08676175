#include "core/level/level_data_text.hpp"

#include "platform/base/bounded_file.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace vt {
namespace {

constexpr std::array<std::string_view, 5> kFieldNames{"levelNumber", "ballNumber", "playerNumber",
                                                      "keeper", "wind"};

int ParseNumber(std::string_view text, std::size_t index) {
  // A decimal integer: one optional sign, then digits only, nothing around them.
  std::string_view digits = text;
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed here and "+7"
  // reads as 7.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // With the plus gone, "+-7" would otherwise parse as -7.
  const bool signAfterPlus =
      digits.size() != text.size() && !digits.empty() && digits.front() == '-';
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Text left over after the digits, as in "12 " or "3.5", leaves stop short of end.
  if (signAfterPlus || error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument(fmt::format("field {} ({}) is not a decimal integer: \"{}\"",
                                            index + 1, kFieldNames[index], text));
  }
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument(fmt::format("field {} ({}) is out of the 32-bit range: \"{}\"",
                                            index + 1, kFieldNames[index], text));
  }
  return value;
}

int ParseField(std::string_view text, std::size_t index) {
  const int value = ParseNumber(text, index);
  const LevelColumnRange& range = kLevelColumnRanges[index];
  if (value < range.min || value > range.max) {
    throw std::invalid_argument(fmt::format("field {} ({}) is {}; it must be from {} to {}", index + 1,
                                            kFieldNames[index], value, range.min, range.max));
  }
  return value;
}

}  // namespace

// The base class is initialised first, so the message is formatted while file and problem still
// hold their text.
LevelDataError::LevelDataError(std::string file, int line, std::string problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)),
      file_(std::move(file)),
      line_(line),
      problem_(std::move(problem)) {}

std::vector<TableLine> SplitTableLines(std::string_view text) {
  std::vector<TableLine> lines;
  int number = 1;
  std::size_t start = 0;
  // The index runs one past the last character so that a final line without a line end is still
  // added.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool atEnd = i == text.size();
    if (!atEnd && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) lines.push_back({number, text.substr(start, i - start)});
    if (atEnd) break;
    // CR LF is one physical line end, though both characters split.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    // Empty lines are counted though not stored: "a\n\nb" gives pieces numbered 1 and 3.
    ++number;
    start = i + 1;
  }
  return lines;
}

std::optional<EditLevelData> ParseLevelDataRow(std::string_view line) {
  if (line.empty()) return std::nullopt;

  std::array<std::string_view, kFieldNames.size()> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  // Stopping after five fields drops later columns, because the fifth field ends at the next tab
  // if there is one.
  while (count < fields.size()) {
    const std::size_t tab = line.find('\t', start);
    fields[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (count < fields.size()) {
    throw std::invalid_argument(fmt::format(
        "expected at least {} tab-separated fields (levelNumber, ballNumber, playerNumber, keeper, "
        "wind), found {}",
        fields.size(), count));
  }

  EditLevelData row;
  row.levelNumber = ParseField(fields[0], 0);
  row.ballNumber = ParseField(fields[1], 1);
  row.playerNumber = ParseField(fields[2], 2);
  row.keeper = ParseField(fields[3], 3);
  row.wind = ParseField(fields[4], 4);
  return row;
}

LevelDataText LoadLevelDataText(const std::filesystem::path& path) {
  BoundedFile file = readBoundedFile(path);
  if (file.outcome == BoundedFile::Outcome::CannotOpen) {
    throw std::runtime_error(fmt::format("cannot read the level data text {}", path.string()));
  }
  if (file.outcome == BoundedFile::Outcome::ReadFailed) {
    throw std::runtime_error(fmt::format("reading the level data text {} failed", path.string()));
  }
  if (!file.read()) throw std::runtime_error(fmt::format("the level data text {} {}", path.string(), file.reason()));
  LevelDataText text;
  text.name = path.string();
  text.content = std::move(file.content);
  return text;
}

}  // namespace vt
