#pragma once
// The daily-reward keys' access to the saved state, and a way for rewards to credit coins.
#include "core/saved_keys.hpp"

#include <string>
#include <string_view>

namespace vt {

class PlayerManager {
 public:
  static constexpr std::string_view DAILY_REWARD_TIME = keys::daily_reward_time.name;
  static constexpr std::string_view DAILY_REWARD_DAY = keys::daily_reward_day.name;

  /// The one player manager, created on first use.
  static PlayerManager& Instance();

  /// Writes the string value, then flushes the saved state.
  void Save(std::string_view key, std::string_view value);
  /// The string value; an absent key gives the empty string.
  std::string GetValue(std::string_view key) const;
  /// Deletes the key.
  void Clear(std::string_view key);
  /// Deletes every key of the saved state; the argument is not used.
  void ClearAll(std::string_view key);
  /// Adds coins through the coin wallet.
  void RewardCoins(int newCoins);

 private:
  PlayerManager() = default;
};

}  // namespace vt
