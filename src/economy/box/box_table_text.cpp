#include "economy/box/box_table_text.hpp"

#include <fmt/format.h>

#include <array>

namespace vt {
namespace {

constexpr std::array<std::string_view, 6> kFieldNames{"configID", "weight", "type", "icon", "number", "replaceID"};

std::string Located(const std::string& file, int line, const std::string& problem) {
  return line > 0 ? fmt::format("{}:{}: {}", file, line, problem) : fmt::format("{}: {}", file, problem);
}

}  // namespace

BoxTableError::BoxTableError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(Located(file, line, problem)) {}

EditBoxData ParseBoxRow(std::string_view row) {
  const std::vector<std::string_view> fields = SplitTableRow(row, kFieldNames);
  const auto number = [&](std::size_t index) { return ParseTableNumber(fields, index, kFieldNames); };
  EditBoxData card;
  card.configID = number(0);
  card.weight = number(1);
  card.type = number(2);
  card.icon = fields[3];
  card.number = number(4);
  card.replaceID = number(5);
  return card;
}

std::vector<EditBoxData> ReadBoxTable(const TableText& text, std::size_t skinCount) {
  std::vector<EditBoxData> table;
  std::vector<int> lines;
  if (auto bad = ForEachTableRow(text.content, [&](std::string_view row, int line) {
        const EditBoxData card = ParseBoxRow(row);
        // Too large is told here, with its column; below 0 the table's own rules word it better.
        if (card.weight > kBoxWeightRange.max) CheckTableNumber(row, 1, kFieldNames, card.weight, kBoxWeightRange);
        if (card.number > kBoxNumberRange.max) CheckTableNumber(row, 4, kFieldNames, card.number, kBoxNumberRange);
        table.push_back(card);
        lines.push_back(line);
      })) {
    throw BoxTableError(text.name, bad->line, bad->problem);
  }
  if (auto broken = CheckBoxTable(table, skinCount)) {
    const int line = broken->row >= 0 ? lines[static_cast<std::size_t>(broken->row)] : 0;
    throw BoxTableError(text.name, line, broken->problem);
  }
  return table;
}

std::optional<BoxTableProblem> CheckBoxTable(const std::vector<EditBoxData>& table, std::size_t skinCount) {
  const auto configIDs = static_cast<std::int64_t>(table.size());
  std::int64_t total = 0;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const EditBoxData& card = table[k];
    const int row = static_cast<int>(k);
    if (card.configID != row + 1) {
      return BoxTableProblem{row, fmt::format("configID {} where row {} of the table needs {}", card.configID,
                                              row + 1, row + 1)};
    }
    // A negative weight would turn its draw interval round and shift every later one.
    if (card.weight < 0) return BoxTableProblem{row, fmt::format("weight {} is below 0", card.weight)};
    if (card.replaceID < 1 || card.replaceID > configIDs) {
      return BoxTableProblem{row, fmt::format("replaceID {} is not a configID of the table (1 to {})",
                                              card.replaceID, configIDs)};
    }
    if (card.type < -1 || (card.type >= 0 && static_cast<std::size_t>(card.type) >= skinCount)) {
      return BoxTableProblem{row, fmt::format("type {} is neither -1 (coins) nor a skin index (0 to {})", card.type,
                                              static_cast<std::int64_t>(skinCount) - 1)};
    }
    if (card.isCoins() && card.number < 0) {
      return BoxTableProblem{row, fmt::format("a coins card paying {} would take coins", card.number)};
    }
    if (card.weight > kBoxWeightRange.max) {
      return BoxTableProblem{row, fmt::format("weight {} is above {}", card.weight, kBoxWeightRange.max)};
    }
    if (card.number < kBoxNumberRange.min || card.number > kBoxNumberRange.max) {
      return BoxTableProblem{row, fmt::format("number {} is outside {} to {}", card.number, kBoxNumberRange.min,
                                              kBoxNumberRange.max)};
    }
    total += card.weight;
  }
  if (total <= 0) return BoxTableProblem{-1, "the weights add up to 0; some card kind needs a weight above 0"};
  return std::nullopt;
}

}  // namespace vt
