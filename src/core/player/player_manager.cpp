#include "core/player/player_manager.hpp"

#include "core/player/coin_wallet_hook.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"

namespace vt {

CoinWalletHook* CoinWalletHook::instance = nullptr;

PlayerManager& PlayerManager::Instance() {
  static PlayerManager instance;
  return instance;
}

void PlayerManager::Save(std::string_view key, std::string_view value) {
  Store& store = SavedState::store();
  store.setString(key, value);
  store.flush();
}

std::string PlayerManager::GetValue(std::string_view key) const { return SavedState::store().getString(key, ""); }

// Unlike Save, this requests no flush.
void PlayerManager::Clear(std::string_view key) { SavedState::store().remove(key); }

void PlayerManager::ClearAll(std::string_view /*key*/) { SavedState::store().removeAll(); }

void PlayerManager::RewardCoins(int newCoins) {
  if (CoinWalletHook::instance) {
    CoinWalletHook::instance->AddCoins(newCoins);
  } else {
    log::warn("RewardCoins({}): no coin wallet in this scene", newCoins);
  }
}

}  // namespace vt
