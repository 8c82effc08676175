#include "rewards/daily/player_manager.hpp"

#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "platform/base/log.hpp"

namespace vt {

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

void PlayerManager::Clear(std::string_view key) { SavedState::store().remove(key); }

void PlayerManager::ClearAll(std::string_view /*key*/) { SavedState::store().removeAll(); }

void PlayerManager::RewardCoins(int newCoins) {
  if (CoinsManager::Instance) {
    CoinsManager::Instance->AddCoins(newCoins);
  } else {
    log::warn("RewardCoins({}): no coin wallet in this scene", newCoins);
  }
}

}  // namespace vt
