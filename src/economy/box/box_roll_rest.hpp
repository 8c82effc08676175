#pragma once
// What a paid roll still owes while its reveal runs, as the save keeps it: the coins its coins
// cards have won so far and the configIDs of the cards not yet revealed, in draw order.
//   "coins 60 cards 3 1 1 7"
// Pieces are granted card by card, so the rest and the pieces given so far are stored together
// and reach the disk in one flush; a crash loses neither and grants nothing twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct BoxRollRest {
  /// Coins won by the coins cards revealed so far.
  std::int32_t coins = 0;
  /// configIDs of the cards not revealed yet, in draw order (the last is revealed first).
  std::vector<std::int32_t> configIDs;

  bool operator==(const BoxRollRest&) const = default;
};

/// The text the save keeps.
std::string WriteRollRest(const BoxRollRest& rest);
/// The rest `text` describes; nothing for an empty text or one the game did not write.
std::optional<BoxRollRest> ReadRollRest(std::string_view text);

}  // namespace vt
