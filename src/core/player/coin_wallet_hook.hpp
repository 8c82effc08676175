#pragma once
// The coin wallet as the rest of the game credits it; the wallet registers itself when it exists.
namespace vt {

class CoinWalletHook {
 public:
  virtual ~CoinWalletHook() = default;
  /// Credits coins through the wallet's own rules (toast, store, flush).
  virtual void AddCoins(int newCoins) = 0;

  /// The wallet in the scene, or nullptr while there is none (credits are then skipped).
  static CoinWalletHook* instance;
};

}  // namespace vt
