#include "economy/box/box_roll_rest.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

namespace vt {
namespace {

// The next word of `text` from `at`, skipping spaces.
std::string_view NextWord(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;
  while (at < text.size() && text[at] != ' ') ++at;
  return text.substr(start, at - start);
}

// Accepts a word only when the number fills it: from_chars stops without an error at the x of
// "12x", hence the end test.
std::optional<std::int32_t> Number(std::string_view word) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string WriteRollRest(const BoxRollRest& rest) {
  return fmt::format("coins {} cards {}", rest.coins, fmt::join(rest.configIDs, " "));
}

std::optional<BoxRollRest> ReadRollRest(std::string_view text) {
  std::size_t at = 0;
  if (NextWord(text, at) != "coins") return std::nullopt;
  const auto coins = Number(NextWord(text, at));
  // A rest owes coins; one that would take them is not one the game wrote.
  if (!coins || *coins < 0 || NextWord(text, at) != "cards") return std::nullopt;
  BoxRollRest rest{*coins, {}};
  for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
    const auto id = Number(word);
    if (!id) return std::nullopt;
    rest.configIDs.push_back(*id);
  }
  return rest;
}

}  // namespace vt
