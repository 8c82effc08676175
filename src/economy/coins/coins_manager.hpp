#pragma once
// The coin wallet: the balance, its panel, and every credit and debit of coins.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class CoinsManager : public Registered<CoinsManager> {
 public:
  /// The live CoinsManager, or null while the scene has none.
  static inline CoinsManager* Instance = nullptr;

  /// Shows the coin panel with the stored balance.
  virtual void CoinsUIShow() = 0;
  /// Hides the coin panel.
  virtual void CoinsUIHide() = 0;
  /// Credits coins by the wallet's rules (toast, store, flush).
  virtual void AddCoins(int newCoins) = 0;

 protected:
  CoinsManager() : Registered(Instance, this) {}
};

}  // namespace vt
