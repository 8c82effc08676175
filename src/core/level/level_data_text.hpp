#pragma once
// The level data text: a tab-separated design table whose rows overwrite level table entries.
#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// One row of the level data text.
struct EditLevelData {
  int levelNumber = 0;
  int ballNumber = 0;
  int playerNumber = 0;
  int keeper = 0;
  int wind = 0;
};

/// The values one column of the level data text may hold, both ends included.
struct LevelColumnRange {
  /// Lowest value.
  int min = 0;
  /// Highest value.
  int max = 0;
};

/// The ranges of the five columns, in their order. A level needs a ball to end and must fit
/// on the screen: the ball queue and the ring have room for so many.
inline constexpr std::array<LevelColumnRange, 5> kLevelColumnRanges{{
    {1, std::numeric_limits<int>::max()},  // levelNumber: its parity turns the ring
    {1, 20},                               // ballNumber
    {0, 16},                               // playerNumber: defenders on the ring
    {0, 1},                                // keeper: none or one
    {-100, 100},                           // wind: carried, not played
}};

/// A level data text together with the file it came from, which error messages name.
struct LevelDataText {
  /// File name shown in messages.
  std::string name;
  /// The whole text.
  std::string content;
};

/// Malformed level data text; what() reads "<file>:<line>: <problem>".
class LevelDataError : public std::runtime_error {
 public:
  LevelDataError(std::string file, int line, std::string problem);

  /// The file the text came from.
  const std::string& file() const { return file_; }
  /// Physical line of the file, from 1.
  int line() const { return line_; }
  /// What is wrong, without file and line.
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  int line_;
  std::string problem_;
};

/// A non-empty piece of a design table and the physical line (from 1) it stands on.
struct TableLine {
  int number = 0;
  std::string_view text;
};

/// Splits `text` at every CR and LF, skipping empty pieces; CR LF counts as one line end.
std::vector<TableLine> SplitTableLines(std::string_view text);

/// Parses one row: nothing for an empty line, otherwise the first five tab-separated fields
/// as decimal integers inside their kLevelColumnRanges (later fields ignored). Throws
/// std::invalid_argument naming the problem.
std::optional<EditLevelData> ParseLevelDataRow(std::string_view line);

/// Reads a level data text from `path`; throws std::runtime_error naming the file if it cannot.
LevelDataText LoadLevelDataText(const std::filesystem::path& path);

}  // namespace vt
