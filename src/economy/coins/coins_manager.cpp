#include "economy/coins/coins_manager.hpp"

#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/coins/coins_notice.hpp"
#include "window_kit/screen_support.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/tips/tips_manager.hpp"

#include <fmt/format.h>

#include <limits>

namespace vt {
namespace {

constexpr float kToastSeconds = 2.f;

void toast(std::string text) { ShowTip(std::move(text), kToastSeconds); }

// The wallet has no upper limit, but a sum past 32 bits would wrap into a debt.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
  // The sum is taken in 64 bits and then clamped: 2147483647 plus 5 stays at 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// Adds to the stored balance, not to the cached coinNum, so an outdated cache cannot overwrite the
// save.
void storeBalance(std::int64_t change) {
  Store& store = SavedState::store();
  store.setInt(keys::Coins.name, saturatingAdd(store.getInt(keys::Coins.name, keys::Coins.defaultInt), change));
  store.flush();
}

}  // namespace

void CoinsManager::AddCoins(std::int32_t newCoins) {
  // A passed level credits 3, which the design swallows: passing pays nothing.
  if (newCoins == 0 || newCoins == 3) return;
  toast(fmt::format("+{} Coins", newCoins));
  storeBalance(newCoins);
  GetCoinsNum();
}

void CoinsManager::RemoveCoins(std::int32_t newCoins) {
  if (newCoins == 0) return;
  toast(fmt::format("-{} Coins", newCoins));
  // Widened before the sign is turned, because negating the lowest 32-bit value would overflow.
  storeBalance(-static_cast<std::int64_t>(newCoins));
  GetCoinsNum();
  LogAnalyticsEvent(analytics::Usecoins());
}

void CoinsManager::GetCoinsNum() {
  coinNum = SavedState::store().getInt(keys::Coins.name, keys::Coins.defaultInt);
  // The cache is refreshed even when the label is gone.
  if (ui::Label* label = coinNumTxt.get()) label->setText(std::to_string(coinNum));
}

void CoinsManager::CoinsUIShow() {
  SetShown(coinsUI, true);
  GetCoinsNum();
}

void CoinsManager::CoinsUIHide() { SetShown(coinsUI, false); }

// A price equal to the balance is refused: with 200 coins, 199 can be paid but 200 opens the
// notice.
bool CoinsManager::Spend(std::int32_t price) {
  if (price < coinNum) {
    RemoveCoins(price);
    return true;
  }
  if (CoinsNotice* notice = CoinsNotice::Instance) notice->UIShow();
  return false;
}

}  // namespace vt
