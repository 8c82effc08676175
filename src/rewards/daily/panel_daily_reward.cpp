#include "rewards/daily/panel_daily_reward.hpp"

#include "core/audio/sound.hpp"
#include "rewards/daily/player_manager.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "window_kit/screen_support.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <string>

namespace vt {
namespace {

constexpr std::int32_t kRepeatingDay = 8;
constexpr std::int32_t kLastDay = 7;

}  // namespace

void DailyRewardItem::SetInfo(std::int32_t reward) {
  const DialyReweardProxy& calendar = DialyReweardProxy::Instance();
  const std::int32_t streak = calendar._last_reward_day;
  reward_num = reward;
  if (ui::Label* label = reward_lab.get()) label->setText("X " + std::to_string(reward));
  const E_Reward state = calendar.RewardState(day);
  SetGetRweward(state);
  SetShown(cover, state == E_Reward::has_reward);
  // The seventh and the repeating cell swap places: at streak 7 the collected seventh is hidden
  // and the next line shows the eighth.
  if (state == E_Reward::already_reward && day == kLastDay) SetShown(cell, false);
  if (day == kRepeatingDay) SetShown(cell, streak >= kLastDay);
}

void DailyRewardItem::SetGetRweward(E_Reward state) {
  _result = state == E_Reward::already_reward;
  SetShown(collectedMark, _result);
}

void DailyRewardItem::OnPointerClick() {
  DialyReweardProxy& calendar = DialyReweardProxy::Instance();
  if (_result || calendar.RewardState(day) != E_Reward::has_reward) return;
  const auto action = SavedState::action();
  SetGetRweward(E_Reward::already_reward);
  calendar.GetReward();
  PlayerManager::Instance().RewardCoins(reward_num);
  SetShown(cover, false);
}

void PanelDailyReward::Fill() {
  for (std::size_t i = 0; i < items.size() && i < rewards.size(); ++i) items[i].SetInfo(rewards[i]);
  // The repeating cell pays the seventh amount, rewards[6], so it is filled only when the list
  // reaches that far.
  if (rewards.size() >= kLastDay) reward_8.SetInfo(rewards[kLastDay - 1]);
}

void PanelDailyReward::start() {
  const bool due = DialyReweardProxy::Instance().HasRewardDay();
  Store& store = SavedState::store();
  if (store.getInt(keys::FirstOpen.name, keys::FirstOpen.defaultInt) != 0) {
    SetShown(RewardUI, due);
  } else {
    // The very first launch keeps the panel as the scene has it.
    store.setInt(keys::FirstOpen.name, 1);
  }
}

void PanelDailyReward::onDestroy() { DialyReweardProxy::EndRun(); }

void PanelDailyReward::on_get_reward() {
  const auto action = SavedState::action();
  std::int32_t d = DialyReweardProxy::Instance()._last_reward_day;
  DailyRewardItem* chosen = nullptr;
  if (d < 0) {
    chosen = items.empty() ? nullptr : &items.front();
  } else if (d < kLastDay) {
    chosen = static_cast<std::size_t>(d) < items.size() ? &items[static_cast<std::size_t>(d)] : nullptr;
  } else {
    chosen = &reward_8;
    d = kRepeatingDay;
  }
  if (chosen) chosen->OnPointerClick();
  SetShown(RewardUI, false);
  SavedState::store().setInt(keys::NewDay.name, 0);
  if (Sound* sound = Sound::instance) sound->PlayGetcoinSound();
  // The seven cells report 1 to 7; the repeating cell 9.
  LogAnalyticsEvent(analytics::Day(d + 1));
}

}  // namespace vt
