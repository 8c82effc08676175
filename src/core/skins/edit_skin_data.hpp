#pragma once
// One skin of the catalogue: what it is called, what it costs and which models it dresses in.
#include <cstdint>
#include <string>

namespace vt {

struct EditSkinData {
  /// Prefix of the skin's two saved keys ("_Level", "_Item") and the name of its carousel cell.
  std::string skinID;
  /// Display name on the skin screen.
  std::string skinName;
  /// Coin price of unlocking the skin.
  std::int32_t unlockCost = 0;
  /// Pieces consumed by unlocking with pieces (level 0 to 1).
  std::int32_t item01 = 0;
  /// Pieces consumed by the upgrade from level 1 to 2.
  std::int32_t item02 = 0;
  /// Pieces consumed by the upgrade from level 2 to 3.
  std::int32_t item03 = 0;
  /// Model resource shown from level 0 and used in matches from level 1.
  std::string model01;
  /// Model resource used from level 2.
  std::string model02;
  /// Model resource used from level 3.
  std::string model03;
  /// Icon texture resource.
  std::string icon;

  bool operator==(const EditSkinData&) const = default;
};

}  // namespace vt
