#include "rewards/daily/dialy_reweard_proxy.hpp"

#include "rewards/daily/player_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/services/local_date.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace vt {
namespace {

constexpr std::int32_t kLastDay = 7;

// The whole text must be one number that fits 32 bits: "14" gives 14, while "", "14a" and "+14"
// give nothing.
std::optional<std::int32_t> decimal(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::unique_ptr<DialyReweardProxy>& DialyReweardProxy::current() {
  static std::unique_ptr<DialyReweardProxy> instance;
  return instance;
}

DialyReweardProxy& DialyReweardProxy::Instance() {
  auto& instance = current();
  if (!instance) instance = std::make_unique<DialyReweardProxy>();
  return *instance;
}

void DialyReweardProxy::EndRun() { current().reset(); }

DialyReweardProxy::DialyReweardProxy() {
  const services::CalendarDate today = services::currentLocalDate().today();
  _curr_day = today.day;
  _curr_month = today.month;
  _find_last_time();
  _find_last_day();
  _init_dialy_reward();
}

void DialyReweardProxy::_find_last_time() {
  const std::string stored = PlayerManager::Instance().GetValue(PlayerManager::DAILY_REWARD_TIME);
  if (stored.empty()) return;
  const std::size_t cut = stored.find('_');
  // Exactly one underscore is accepted: "3_14" splits into month 3 and day 14, while "314" and
  // "3_1_4" leave the record at 0.
  if (cut == std::string::npos || stored.find('_', cut + 1) != std::string::npos) return;
  const auto month = decimal(std::string_view(stored).substr(0, cut));
  const auto day = decimal(std::string_view(stored).substr(cut + 1));
  // Only a damaged save holds a date that is no date; it counts as no record rather than being
  // used to index the month table.
  if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
    log::warn("daily reward: the stored date \"{}\" is not a month and a day; counted as no record", stored);
    return;
  }
  _last_month = *month;
  _last_day = *day;
}

void DialyReweardProxy::_find_last_day() {
  _last_reward_day = decimal(PlayerManager::Instance().GetValue(PlayerManager::DAILY_REWARD_DAY)).value_or(0);
}

void DialyReweardProxy::_init_dialy_reward() {
  // Covers a step within one month; IsNextDay covers the turn of a month. With 3_14 stored, the
  // streak survives on 14 and 15 March and is cleared on the 16th.
  const bool sameMonthYesterday = _last_month == _curr_month && _last_day + 1 == _curr_day;
  if (IsNextDay() || collectedToday() || sameMonthYesterday) return;
  PlayerManager::Instance().Clear(PlayerManager::DAILY_REWARD_TIME);
  PlayerManager::Instance().Clear(PlayerManager::DAILY_REWARD_DAY);
  _last_reward_day = 0;
  _last_day = 0;
  _last_month = 0;
}

bool DialyReweardProxy::collectedToday() const { return _last_month == _curr_month && _last_day == _curr_day; }

bool DialyReweardProxy::collectedYesterday() const {
  return (_last_month == _curr_month && _last_day + 1 == _curr_day) || IsNextDay();
}

// A last collection on 4_30 counts on 1 May, because months[4] is 30. December needs its own
// branch, as 12 + 1 is no month.
bool DialyReweardProxy::IsNextDay() const {
  std::int32_t m = 0;
  if (_last_month + 1 == _curr_month) {
    m = months[static_cast<std::size_t>(_last_month)];
  } else if (_last_month == 12 && _curr_month == 1) {
    m = months[12];
  } else {
    return false;
  }
  return m == _last_day && _curr_day == 1;
}

bool DialyReweardProxy::HasRewardDay() const {
  if (_last_reward_day == 0) return true;
  if (_last_month != _curr_month) return IsNextDay();
  if (_curr_day == _last_day) return false;
  if (_curr_day == _last_day + 1) return true;
  // The months are equal here, so IsNextDay gives false: with 3_14 stored, 16 March is not due.
  return IsNextDay();
}

// With streak 3 and a collection yesterday, days 1 to 3 are collected, day 4 is due and days 5 to
// 7 are not. At streak 7 it is day 8 that can come due, again and again, since GetReward holds the
// streak at 7.
E_Reward DialyReweardProxy::RewardState(std::int32_t day) const {
  if (day == 1 && _last_reward_day == 0) return E_Reward::has_reward;
  if (_last_reward_day >= day) return E_Reward::already_reward;
  if (day == _last_reward_day + 1 || (day >= 8 && _last_reward_day == kLastDay)) {
    return collectedYesterday() ? E_Reward::has_reward : E_Reward::no_reward;
  }
  return E_Reward::no_reward;
}

void DialyReweardProxy::GetReward() {
  const std::int32_t next = std::min(_last_reward_day + 1, kLastDay);
  PlayerManager::Instance().Save(PlayerManager::DAILY_REWARD_TIME, std::to_string(_curr_month) + "_" + std::to_string(_curr_day));
  PlayerManager::Instance().Save(PlayerManager::DAILY_REWARD_DAY, std::to_string(next));
  _last_reward_day = next;
  // Once the last date is today, collectedYesterday turns false, so the next cell is not due in
  // this run.
  _last_day = _curr_day;
  _last_month = _curr_month;
}

std::int32_t DialyReweardProxy::AlreadyGetWard() const { return std::min(_last_reward_day, kLastDay); }

}  // namespace vt
