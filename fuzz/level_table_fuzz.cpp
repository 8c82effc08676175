// The level data text: any text is applied or refused with a LevelDataError, and what is applied
// stays inside every column's range.
#include "core/level/level_edit.hpp"
#include "core/level/level_manager.hpp"
#include "fuzz_support.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vt::LevelManager manager;
  vt::LevelEdit edit;
  edit.DataText = vt::LevelDataText{"levels.tsv", std::string(vt::fuzz::asText(data, size))};
  edit.DoReset = true;
  try {
    edit.Start();
  } catch (const vt::LevelDataError&) {
    return 0;
  }
  for (const vt::EditLevelData& row : edit.EditLevelDatas) {
    const int fields[] = {row.levelNumber, row.ballNumber, row.playerNumber, row.keeper, row.wind};
    for (std::size_t i = 0; i < vt::kLevelColumnRanges.size(); ++i) {
      if (fields[i] < vt::kLevelColumnRanges[i].min || fields[i] > vt::kLevelColumnRanges[i].max) std::abort();
    }
  }
  return 0;
}
