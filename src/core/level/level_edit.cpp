/*
 * Writes the rows of a design table over the level table by position. init parses the text into
 * EditLevelDatas and EditLevel copies those rows into the entries, so init has to run first. The
 * rows and the print buffers are only appended to, so calling init or PrintLevelData again adds to
 * what is already there.
 */
#include "core/level/level_edit.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/level/level_manager.hpp"
#include "platform/base/log.hpp"

namespace vt {

LevelManager& LevelEdit::table() {
  if (LevelManager::self == nullptr) {
    throw std::logic_error("LevelEdit needs the LevelManager; create it before the editor starts");
  }
  return *LevelManager::self;
}

void LevelEdit::Start() {
  // Printing comes first, so the log shows the table before this call's rows are applied.
  if (DoPrint) PrintLevelData();
  if (DoReset && DataText) {
    init();
    EditLevel();
  }
}

void LevelEdit::init() {
  if (!DataText) return;
  const std::size_t entries = table().levels.size();
  const std::vector<TableLine> lines = SplitTableLines(DataText->content);
  // The first piece is the header.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The size includes rows from earlier calls, and the check comes before parsing, so a surplus
    // row is reported as such even if it is malformed.
    if (EditLevelDatas.size() == entries) {
      throw LevelDataError(DataText->name, lines[i].number,
                           fmt::format("more rows than the level table has entries ({})", entries));
    }
    try {
      CreateNewLevel(lines[i].text);
    } catch (const std::invalid_argument& problem) {
      // The parser knows only the field, so the file name and line are added here.
      throw LevelDataError(DataText->name, lines[i].number, problem.what());
    }
  }
}

void LevelEdit::CreateNewLevel(std::string_view content) {
  if (std::optional<EditLevelData> row = ParseLevelDataRow(content)) EditLevelDatas.push_back(*row);
}

void LevelEdit::EditLevel() {
  LevelManager& manager = table();
  for (std::size_t i = 0; i < EditLevelDatas.size(); ++i) {
    const EditLevelData& row = EditLevelDatas[i];
    Level& entry = manager.GetLevel(static_cast<int>(i) + 1);
    // Only these five fields change. The rotation, easing and sway values stay as generated: a
    // first row with levelNumber 7 gives entry 1 that number but leaves its rotateDelay alone.
    entry.levelNumber = row.levelNumber;
    entry.ballNumber = row.ballNumber;
    entry.playerNumber = row.playerNumber;
    entry.keeper = row.keeper;
    entry.wind = row.wind;
  }
}

void LevelEdit::PrintLevelData() {
  for (const Level& entry : table().levels) {
    TemString(fmt::format(" {}", entry.levelNumber));
    TemString1(fmt::format(" {}", entry.ballNumber));
    TemString2(fmt::format(" {}", entry.playerNumber));
  }
  PrintData();
}

void LevelEdit::PrintData() {
  log::info("--------------------------");
  log::info("{}", LevelString);
  log::info("{}", LevelString1);
  log::info("{}", LevelString2);
}

void LevelEdit::TemString(std::string_view New) { LevelString += New; }
void LevelEdit::TemString1(std::string_view New) { LevelString1 += New; }
void LevelEdit::TemString2(std::string_view New) { LevelString2 += New; }

}  // namespace vt
