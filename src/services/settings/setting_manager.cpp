#include "services/settings/setting_manager.hpp"

#include "core/audio/music.hpp"
#include "core/audio/sound.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/services/address_opener.hpp"
#include "window_kit/screen_support.hpp"
#include "services/language/trans_manager.hpp"
#include "services/rate/rate_us_manger.hpp"

namespace vt {
namespace {

// Child 0 is the look for on, child 1 the look for off.
void showToggle(const ui::WidgetRef& toggle, bool on) {
  ui::Widget* widget = toggle.get();
  // A toggle that is missing or has fewer than two children is left as it is; the setting itself
  // still takes effect.
  if (!widget || widget->children().size() < 2) return;
  widget->children()[0]->setActive(on);
  widget->children()[1]->setActive(!on);
}

template <typename Player>
void applyMute(bool on) {
  // With no live player this does nothing, but the value is still stored, and start applies it the
  // next time.
  if (Player* player = Player::instance) {
    if (on) player->UnMute();
    else player->Mute();
  }
}

// Flips a stored toggle and what it drives; true when it is now on.
template <typename Player>
bool turn(const keys::SavedKey& key, const ui::WidgetRef& toggle) {
  Store& store = SavedState::store();
  // The new state is the opposite of the stored one: a stored 1 gives off and writes 0, any other
  // value gives on and writes 1.
  const bool on = store.getInt(key.name, key.defaultInt) != 1;
  applyMute<Player>(on);
  store.setInt(key.name, on ? 1 : 0);
  showToggle(toggle, on);
  return on;
}

}  // namespace

void SettingManager::start() {
  // Both calls only read the saved state; they bring the players and the buttons into line with it
  // before the first tap.
  SetBtnSound();
  SetBtnMusic();
}

void SettingManager::UIShow() {
  log::info("!!!!!!!!!!!!!!setting1");
  UI.Show();
  log::info("!!!!!!!!!!!!!!setting2");
}

void SettingManager::UIHide() {
  UI.Hide();
  PlayButtonSound();
}

void SettingManager::SetBtnSound() {
  const bool on = SavedState::store().getInt(keys::Sound.name, keys::Sound.defaultInt) != 0;
  applyMute<Sound>(on);
  showToggle(buttonSound, on);
}

void SettingManager::SetBtnMusic() {
  const bool on = SavedState::store().getInt(keys::Music.name, keys::Music.defaultInt) != 0;
  applyMute<Music>(on);
  showToggle(buttonMusic, on);
}

void SettingManager::TurnSound() {
  turn<Sound>(keys::Sound, buttonSound);
  // Silent once muted: the button sound goes through the effects.
  PlayButtonSound();
}

void SettingManager::TurnMusic() {
  // The click below goes through the effects, so turning the music off does not silence it.
  turn<Music>(keys::Music, buttonMusic);
  PlayButtonSound();
}

void SettingManager::OpenRate() {
  // Closes the settings first, so the two windows are not up together. The settings close even
  // when no rate manager is live.
  UIHide();
  if (RateUsManger* rate = RateUsManger::instance) rate->RateUIShow();
  PlayButtonSound();
}

void SettingManager::OpenTrans() {
  UIHide();
  // UIShow also refreshes the marks, so the window opens with the current language marked.
  if (TransManager* language = TransManager::instance) language->UIShow();
  PlayButtonSound();
}

void SettingManager::Velmo() { openPage(homePage, "Velmo"); }
void SettingManager::Facebook() { openPage(facebookPage, "Facebook"); }
void SettingManager::Twitter() { openPage(twitterPage, "Twitter"); }

void SettingManager::openPage(const std::string& address, const char* operation) {
  // The operation name serves only the log line, which stands in for opening the page when there
  // is no opener.
  if (opener) opener->open(address);
  else log::info("{}: no way to open {} here", operation, address);
}

}  // namespace vt
