#pragma once
// The level data editor: applies the level data text over the level table and prints the table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/level_data_text.hpp"

namespace vt {

class LevelManager;

class LevelEdit {
 public:
  /// The level data text with its file name; may be absent.
  std::optional<LevelDataText> DataText;
  /// Print buffer of level numbers.
  std::string LevelString = "levelNumber";
  /// Print buffer of ball counts.
  std::string LevelString1 = "ballNumber";
  /// Print buffer of defender counts.
  std::string LevelString2 = "playerNumber";
  /// Print the table when starting.
  bool DoPrint = false;
  /// Apply the level data text when starting.
  bool DoReset = false;
  /// The parsed rows, in the order of the text.
  std::vector<EditLevelData> EditLevelDatas;

  /// The starting behaviour: print if DoPrint; then, if DoReset and DataText is present, init and
  /// EditLevel. Throws what init or EditLevel throws.
  void Start();

  /// Appends the rows of DataText (after its header) to EditLevelDatas. Throws LevelDataError for
  /// a malformed row or for more rows than the table has entries; std::logic_error without a
  /// LevelManager.
  void init();
  /// Parses one line and appends its row; an empty line gives nothing. Throws
  /// std::invalid_argument naming the problem.
  void CreateNewLevel(std::string_view content);
  /// Overwrites table entry i + 1 with row i, for every row, whatever the row's own levelNumber.
  /// Throws std::out_of_range if there are more rows than entries.
  void EditLevel();
  /// Appends every entry's counts to the print buffers, then PrintData.
  void PrintLevelData();
  /// Logs a separator line, then the three print buffers.
  void PrintData();
  /// Appends `New` to LevelString.
  void TemString(std::string_view New);
  /// Appends `New` to LevelString1.
  void TemString1(std::string_view New);
  /// Appends `New` to LevelString2.
  void TemString2(std::string_view New);

 private:
  static LevelManager& table();
};

}  // namespace vt
