#pragma once
// The missions' fixed tables and their saved state. Mission i keeps three ints in the save:
//
//   "missionNum" + i   its counter, never reduced (the balance)
//   "missionRLv" + i   its current tier, 0 to 4 (the reward level): it picks the target and the coins
//   "missionLv" + i    tiers collected, 0 to 5 (the mission level); 5 is complete
//
// Both tier numbers grow by one per collection, but the reward level stops at 4.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vt {

class MissionData {
 public:
  /// Missions, numbered from 0.
  static constexpr int kMissions = 7;
  /// Tiers of every mission.
  static constexpr int kTiers = 5;
  /// The highest reward level: the last tier.
  static constexpr int kLastTier = kTiers - 1;
  /// The mission level of a complete mission.
  static constexpr int kComplete = kTiers;

  using Targets = std::array<std::int32_t, kTiers>;

  /// Each mission's text; "{0}" stands for the current tier's target. Shown as written, in every
  /// language.
  static constexpr std::array<std::string_view, kMissions> missionText = {
      "Pass level {0}",         "Hit goal {0} times",  "Unlock {0} skins", "Upgrade skin {0} times",
      "Send-off {0} times",     "Open box {0} times",  "Share {0} times"};
  /// Targets of mission 0 (levels passed), tiers 0 to 4.
  static constexpr Targets mission1 = {15, 50, 100, 200, 350};
  /// Targets of mission 1 (goals).
  static constexpr Targets mission2 = {50, 500, 1000, 2000, 5000};
  /// Targets of mission 2 (skins unlocked).
  static constexpr Targets mission3 = {5, 10, 15, 20, 30};
  /// Targets of mission 3 (skin upgrades).
  static constexpr Targets mission4 = {5, 15, 30, 45, 60};
  /// Targets of mission 4 (defenders sent off by the super ball).
  static constexpr Targets mission5 = {5, 15, 30, 45, 60};
  /// Targets of mission 5 (paid box rolls).
  static constexpr Targets mission6 = {5, 15, 30, 45, 60};
  /// Targets of mission 6 (shares).
  static constexpr Targets mission7 = {10, 20, 30, 40, 50};
  /// Coins paid for collecting each tier, the same for every mission.
  static constexpr Targets missionGems = {10, 20, 30, 40, 50};
  /// Each mission's counter before anything was counted.
  static constexpr std::array<std::int32_t, kMissions> missionNum = {0, 0, 0, 0, 0, 0, 0};

  /// The target table of mission `index` (mission1 for 0 up to mission7 for 6); throws
  /// std::out_of_range for any other index.
  static const Targets& TargetsOf(int index);

  /// The counter of mission `index`.
  static std::int32_t GetBalance(int index);
  /// Stores the counter and flushes the save at once.
  static void SetBalance(int index, std::int32_t value);
  /// The mission level (tiers collected).
  static std::int32_t GetLevel(int index);
  /// Stores the mission level (no flush).
  static void SetLevel(int index, std::int32_t value);
  /// The reward level (current tier), always inside 0..kLastTier: a damaged save's tier outside
  /// it reads as the nearest one inside, so it never indexes past the tables.
  static std::int32_t GetRewardLevel(int index);
  /// Stores the reward level (no flush).
  static void SetRewardLevel(int index, std::int32_t value);

  /// Adds `value` to the counter (flushed), stopping at the highest counter the save keeps.
  static void CreditBalance(int index, std::int32_t value);
  /// Raises the counter to `value` (flushed) when that is higher; otherwise leaves it.
  static void SetNewBalance(int index, std::int32_t value);
  /// Adds `value` to the mission level.
  static void CreditLevel(int index, std::int32_t value);
  /// Adds `value` to the reward level.
  static void CreditRewardLevel(int index, std::int32_t value);
};

}  // namespace vt
