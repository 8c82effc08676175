/*
 * Keeps the missions' counters and tier numbers directly in the saved state, with no copy in
 * memory, so a getter sees what was last set. Two helpers turn a key family and a mission index
 * into one saved int, and the Credit methods read and write through the getters and setters. Only
 * counter writes flush here; tier changes do not.
 */
#include "rewards/missions/mission_data.hpp"

#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vt {
namespace {

std::int32_t read(const keys::SlotKeys& family, int index) {
  const keys::ItemKey key = family(index);
  return SavedState::store().getInt(key.name, key.defaultInt);
}

void write(const keys::SlotKeys& family, int index, std::int32_t value) {
  SavedState::store().setInt(family(index).name, value);
}

}  // namespace

// The tables are static, so the returned reference stays valid for the whole run.
const MissionData::Targets& MissionData::TargetsOf(int index) {
  static constexpr const Targets* kTables[kMissions] = {&mission1, &mission2, &mission3, &mission4,
                                                         &mission5, &mission6, &mission7};
  if (index < 0 || index >= kMissions) throw std::out_of_range("no mission " + std::to_string(index));
  return *kTables[index];
}

std::int32_t MissionData::GetBalance(int index) { return read(keys::missionNum, index); }

void MissionData::SetBalance(int index, std::int32_t value) {
  write(keys::missionNum, index, value);
  SavedState::store().flush();
}

std::int32_t MissionData::GetLevel(int index) { return read(keys::missionLv, index); }

void MissionData::SetLevel(int index, std::int32_t value) { write(keys::missionLv, index, value); }

std::int32_t MissionData::GetRewardLevel(int index) {
  // Only the value returned is limited: a stored 9 reads as 4 and remains 9 in the save.
  return std::clamp(read(keys::missionRLv, index), 0, kLastTier);
}

void MissionData::SetRewardLevel(int index, std::int32_t value) { write(keys::missionRLv, index, value); }

void MissionData::CreditBalance(int index, std::int32_t value) {
  // A counter that could pass 32 bits would wrap into a negative one.
  const std::int64_t sum = std::int64_t{GetBalance(index)} + value;
  // A negative value can lower the counter, but not below 0: 3 plus -5 stores 0.
  SetBalance(index, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, keys::kCounterMax)));
}

void MissionData::SetNewBalance(int index, std::int32_t value) {
  // Keeps the highest value instead of a sum: at 12, a 15 is stored, while 12 or less causes no
  // write and no flush.
  if (value > GetBalance(index)) SetBalance(index, value);
}

void MissionData::CreditLevel(int index, std::int32_t value) { SetLevel(index, GetLevel(index) + value); }

void MissionData::CreditRewardLevel(int index, std::int32_t value) {
  // The sum is not limited on writing: 4 plus 1 stores 5, which reads back as 4.
  // MissionItem::GetReward checks for the last tier before it calls.
  SetRewardLevel(index, GetRewardLevel(index) + value);
}

}  // namespace vt
