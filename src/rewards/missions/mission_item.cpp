#include "rewards/missions/mission_item.hpp"

#include "core/audio/sound.hpp"
#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "platform/base/log.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "window_kit/screen_support.hpp"

#include <string>
#include <string_view>

namespace vt {
namespace {

void setLabel(const ui::Ref<ui::Label>& ref, std::string text) {
  if (ui::Label* label = ref.get()) label->setText(std::move(text));
}

std::string withTarget(std::string_view text, std::int32_t target) {
  std::string out(text);
  constexpr std::string_view kSlot = "{0}";
  // Only the first slot is filled: "Pass level {0}" with 15 becomes "Pass level 15". A text
  // without a slot stays as it is.
  if (const auto at = out.find(kSlot); at != std::string::npos) out.replace(at, kSlot.size(), std::to_string(target));
  return out;
}

void setBadge(bool shown) {
  if (MissionManager* missions = MissionManager::Instance) SetShown(missions->pointAni, shown);
}

}  // namespace

void MissionItem::SetMissionID(int i) {
  MID = i;
  log::info("MID{}", i);
  // An index outside the missions throws here, before it can reach missionText below.
  missionInts = MissionData::TargetsOf(i);

  Mlv = MissionData::GetLevel(i);
  MRlv = MissionData::GetRewardLevel(i);
  MGemNum = MissionData::missionGems[static_cast<std::size_t>(MRlv)];
  MNum = MissionData::GetBalance(i);
  MTag = missionInts[static_cast<std::size_t>(MRlv)];

  setLabel(missionLable, withTarget(MissionData::missionText[static_cast<std::size_t>(i)], MTag));
  setLabel(missionNumLable, std::to_string(MNum));
  setLabel(gemNumTxt, std::to_string(MGemNum));

  if (Mlv >= MissionData::kComplete) setMedal(icon3);
  else if (Mlv == 2) setMedal(icon2);
  else if (Mlv <= 1) setMedal(icon1);

  ui::ProgressBar* bar = Bar.get();
  // Whole-number division gives 0 until the target is met: 14 / 15 is 0, 15 / 15 is 1. The early
  // return leaves the badge alone, so an unfinished mission does not hide what another cell has
  // shown.
  if (MNum / MTag <= 0) {
    if (bar) bar->setValue(static_cast<float>(MNum) / static_cast<float>(MTag));
    SetShown(rewardBtn, false);
    return;
  }
  if (bar) bar->setValue(1);
  // At reward level 4 the button depends on the mission level: 4 still has the last tier to
  // collect, 5 has nothing left.
  SetShown(rewardBtn, MRlv < MissionData::kLastTier || Mlv < MissionData::kComplete);
  setBadge(MRlv < MissionData::kLastTier);
}

void MissionItem::GetReward() {
  const auto action = SavedState::action();
  SetShown(rewardBtn, false);
  if (Sound* sound = Sound::instance) sound->PlayGetcoinSound();
  setBadge(false);
  if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(MGemNum);
  if (MRlv < MissionData::kLastTier) MissionData::CreditRewardLevel(MID, 1);
  if (Mlv <= MissionData::kLastTier) MissionData::CreditLevel(MID, 1);
  SetMissionID(MID);
}

void MissionItem::setMedal(const UiBox& look) {
  ui::Image* medal = missionIcon.get();
  if (!medal) return;
  medal->setColor(look.color);
  medal->style() = look.style;
}

}  // namespace vt
