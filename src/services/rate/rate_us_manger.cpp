#include "services/rate/rate_us_manger.hpp"

#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/services/address_opener.hpp"
#include "window_kit/screen_support.hpp"

namespace vt {
namespace {

void refuseForGood() {
  Store& store = SavedState::store();
  // Any value but 0 stops RateUIAutoShow before it counts; the flush writes the refusal out at
  // once.
  store.setInt(keys::AutoShowRate.name, 1);
  store.flush();
}

}  // namespace

std::string RateUsManger::StoreLink(std::string_view page) {
  // Adds its own "?", so page must come without a query.
  return std::string(page) + "?id=" + std::string(kPackageId);
}

void RateUsManger::RateUIAutoShow() {
  Store& store = SavedState::store();
  if (store.getInt(keys::FirstOpen.name, keys::FirstOpen.defaultInt) != 0) return;
  const int a = store.getInt(keys::ShowRate.name, keys::ShowRate.defaultInt);
  if (store.getInt(keys::AutoShowRate.name, keys::AutoShowRate.defaultInt) != 0) return;
  // Starting from 0, fifteen passes raise the counter to 15; the sixteenth opens the prompt and
  // sets it back to 0.
  if (a < kPassesBeforeShow) {
    store.setInt(keys::ShowRate.name, a + 1);
  } else {
    RateUIShow();
    SetShown(NeverBtn, true);
    store.setInt(keys::ShowRate.name, 0);
  }
  store.flush();
}

void RateUsManger::RateUIShow() { RateUI.Show(); }

void RateUsManger::RateUIHide() {
  // Hidden on each close, so a later opening by hand does not show it.
  SetShown(NeverBtn, false);
  RateUI.Hide();
  PlayButtonSound();
}

void RateUsManger::NeverShow() {
  refuseForGood();
  RateUIHide();
  PlayButtonSound();
}

void RateUsManger::OpenUrl() {
  if (opener) opener->open(Link);
  else log::info("OpenUrl: no way to open {} here", Link);
  refuseForGood();
  PlayButtonSound();
}

}  // namespace vt
