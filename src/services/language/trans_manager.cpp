#include "services/language/trans_manager.hpp"

#include <algorithm>

#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/text/device_language.hpp"
#include "platform/text/localization.hpp"
#include "window_kit/screen_support.hpp"

namespace vt {

void TransManager::start() { ChooseLaunchLanguage(); }

void TransManager::UIShow() {
  ShowChosen();
  window.Show();
}

void TransManager::UIHide() {
  window.Hide();
  PlayButtonSound();
}

void TransManager::ShowChosen() {
  const text::Localization* loc = service();
  ui::Widget* list = TransList.get();
  if (!loc || !list) return;
  // Marks and buttons pair up by index, so chosenMarks must follow the order of the list's
  // children; the shorter of the two ends the loop.
  for (std::size_t i = 0; i < chosenMarks.size() && i < list->children().size(); ++i) {
    SetShown(chosenMarks[i], list->children()[i]->name() == loc->language());
  }
}

void Flag::OnClick() const {
  if (text::Localization* loc = text::registeredLocalization()) loc->changeLanguage(language);
  SavedState::store().setString(keys::userlanguage.name, name);
  if (TransManager* manager = TransManager::instance) manager->ShowChosen();
  PlayButtonSound();
}

text::Localization* TransManager::service() const { return text::registeredLocalization(); }

std::vector<std::string> TransManager::offeredLanguages() const {
  std::vector<std::string> names;
  if (ui::Widget* list = TransList.get()) {
    for (const auto& button : list->children()) names.push_back(button->name());
  } else if (text::Localization* loc = service()) {
    names = loc->languages();
  }
  return names;
}

void TransManager::ChooseLaunchLanguage() {
  if (!runLanguage.empty()) {
    text::Localization* loc = service();
    // Calls the service directly because Changelanguage would store the name and make it outlast
    // this run. A refused name falls through to the ordinary choice.
    if (loc && loc->changeLanguage(runLanguage)) {
      log::info("language for this run: {}", loc->language());
      return;
    }
    log::warn("--lang {}: not one of the game's languages; choosing as at any launch", runLanguage);
  }
  std::string s = SavedState::store().getString(keys::userlanguage.name, kNothingChosen);
  log::info("userlanguage{}", s);
  if (s == kNothingChosen) {
    s = deviceLanguage ? deviceLanguage() : text::deviceLanguageName();
    const auto offered = offeredLanguages();
    // The match is exact, letter case included. A device language outside the list becomes English
    // here, since Changelanguage would refuse a name the service does not know and leave its
    // language as it was.
    if (std::find(offered.begin(), offered.end(), s) == offered.end()) s = kEnglish;
  }
  // This also stores a first launch's pick, so the next launch finds a choice and no longer asks
  // the device.
  Changelanguage(s);
}

void TransManager::Changelanguage(const std::string& name) {
  text::Localization* loc = service();
  if (!loc) {
    log::error("Changelanguage {}: no localization service is running", name);
    return;
  }
  if (!loc->changeLanguage(name)) {
    log::warn("Changelanguage {}: not one of the game's languages; the language stays {}", name, loc->language());
    return;
  }
  SavedState::store().setString(keys::userlanguage.name, name);
  log::info("changelanguage{}", name);
}

}  // namespace vt
