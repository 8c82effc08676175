#pragma once
// The box table as a tab-separated design table:
//   header line (ignored)
//   configID<TAB>weight<TAB>type<TAB>icon<TAB>number<TAB>replaceID
// read like the skin catalogue (lines split at CR and LF, empty lines skipped, later fields
// ignored), then checked as a whole: a table that breaks a rule is refused with its file, line
// and problem, since a draw from it could not be trusted.
#include "economy/box/edit_box_data.hpp"
#include "core/table_rows.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A card's weight: up to a million keeps the single-precision draw intervals telling cards apart.
inline constexpr TableNumberRange kBoxWeightRange{0, 1'000'000};
/// What a card pays (coins, or the pieces it shows): a roll of nine stays far from 32 bits.
inline constexpr TableNumberRange kBoxNumberRange{0, 100'000};

/// A refused box table; what() reads "<file>:<line>: <problem>" (no line for whole-table rules).
class BoxTableError : public std::runtime_error {
 public:
  BoxTableError(const std::string& file, int line, const std::string& problem);
};

/// Parses one data row; throws std::invalid_argument naming the problem.
EditBoxData ParseBoxRow(std::string_view row);

/// Reads every row of `text` and checks the table against the skin catalogue's size; throws
/// BoxTableError at the first bad row or broken rule.
std::vector<EditBoxData> ReadBoxTable(const TableText& text, std::size_t skinCount);

/// A rule of the box table that a table breaks.
struct BoxTableProblem {
  /// Row of the table, from 0; -1 when the rule is about the whole table.
  int row = -1;
  /// What is wrong.
  std::string problem;
};

/// Checks a table however it was filled: weights of 0 or more adding up to more than 0,
/// configID k + 1 on row k, every replaceID a configID of the table, every type -1 or a skin
/// index below `skinCount`, every weight and number inside kBoxWeightRange and kBoxNumberRange.
/// The first broken rule, or nothing.
std::optional<BoxTableProblem> CheckBoxTable(const std::vector<EditBoxData>& table, std::size_t skinCount);

}  // namespace vt
