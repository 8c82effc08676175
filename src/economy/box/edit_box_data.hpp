#pragma once
// One card kind of the box table: what it pays and how often it comes.
#include <cstdint>
#include <string>

namespace vt {

struct EditBoxData {
  /// The kind's identifier: row k of the table (from 0) has configID k + 1.
  std::int32_t configID = 0;
  /// Relative chance of the kind in a draw.
  std::int32_t weight = 0;
  /// -1 for a coins card; otherwise the skin index whose piece the card gives.
  std::int32_t type = -1;
  /// Resource name of the card's picture.
  std::string icon;
  /// Coins paid by a coins card; piece cards give one piece whatever it says.
  std::int32_t number = 0;
  /// configID of the kind a piece card turns into while its skin is at level 3.
  std::int32_t replaceID = 0;

  /// True for a coins card.
  bool isCoins() const { return type < 0; }

  bool operator==(const EditBoxData&) const = default;
};

}  // namespace vt
