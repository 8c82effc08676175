#pragma once
// The coin wallet: the balance, its panel, and every credit and debit of coins. Every movement
// is stored and flushed at once, so no coin is lost to a crash.
#include "core/registered.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <cstdint>

namespace vt {

class CoinsManager : public Registered<CoinsManager> {
 public:
  /// The live CoinsManager, or null while the scene has none.
  static inline CoinsManager* Instance = nullptr;

  /// The coin panel (icon and counter).
  ui::WidgetRef coinsUI;
  /// The balance as last read from the saved state; every spending check compares with it.
  std::int32_t coinNum = 0;
  /// Shows coinNum in decimal.
  ui::Ref<ui::Label> coinNumTxt;

  CoinsManager() : Registered(Instance, this) {}

  /// Credits `newCoins` (0 and exactly 3 are swallowed), with a toast; stores and flushes.
  void AddCoins(std::int32_t newCoins);
  /// Debits `newCoins` (0 is ignored), with a toast; stores, flushes, reports "Usecoins".
  void RemoveCoins(std::int32_t newCoins);
  /// Reads the stored balance into coinNum and the counter.
  void GetCoinsNum();
  /// Shows the coin panel with the stored balance.
  void CoinsUIShow();
  /// Hides the coin panel.
  void CoinsUIHide();

  /// The spending rule: a price strictly below the cached balance is paid (true); otherwise
  /// nothing is spent and the not-enough-coins notice opens (false).
  bool Spend(std::int32_t price);
};

}  // namespace vt
