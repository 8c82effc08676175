#pragma once
// The skin catalogue as a tab-separated design table:
//   header line (ignored)
//   skinID<TAB>skinName<TAB>unlockCost<TAB>item01<TAB>item02<TAB>item03<TAB>model01<TAB>model02<TAB>model03<TAB>icon
// Lines split at CR and at LF; empty lines are skipped; fields after the tenth are ignored.
#include "core/skins/edit_skin_data.hpp"
#include "core/table_rows.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A price a player can save up for; 0 is a skin owned from the start.
inline constexpr TableNumberRange kUnlockCostRange{0, 10'000'000};
/// Pieces a step needs: none would unlock or upgrade for free, a negative count would pay pieces.
inline constexpr TableNumberRange kSkinPiecesRange{1, 100'000};

/// A catalogue text and the file it came from, which error lines name.
using SkinCatalogueText = TableText;

/// Where reading stopped on a bad row.
struct SkinCatalogueError {
  /// Physical line of the file, from 1.
  int line = 0;
  /// What is wrong with the row.
  std::string problem;
};

/// The rows read, in file order, up to the first bad one (which `error` then describes).
struct SkinCatalogueParse {
  std::vector<EditSkinData> skins;
  std::optional<SkinCatalogueError> error;
};

/// Reads the rows of `content`; a bad row ends reading, the rows before it are kept. Beyond the
/// fields' form, a row is bad when a price or piece count leaves its range or its skinID is one
/// an earlier row has (the two would share saved keys).
SkinCatalogueParse ParseSkinCatalogue(std::string_view content);

/// Parses one data row; throws std::invalid_argument naming the problem.
EditSkinData ParseSkinRow(std::string_view row);

/// Reads the catalogue file at `path`; nothing (and a log line naming the file) when it cannot.
std::optional<SkinCatalogueText> LoadSkinCatalogueText(const std::filesystem::path& path);

}  // namespace vt
