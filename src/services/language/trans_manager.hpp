#pragma once
// The game's language: chosen at launch from the player's last choice or the device, and changed
// through Changelanguage or a button of the language window (one per language, named after it).
//
// At launch: the stored "userlanguage" if there is one (used as stored); else the device's
// language (LC_ALL, LC_MESSAGES, LANG) when it is offered; else "English". A run override
// (`--lang NAME`) replaces all of that for the one run and is not stored.
#include <functional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/registered.hpp"
#include "core/saved_keys.hpp"
#include "platform/ui/widget.hpp"
#include "window_kit/modal_window.hpp"

namespace vt {

namespace text {
class Localization;
}

/// One language button of the language window.
struct Flag {
  /// The language the button selects, as the localization service spells it.
  std::string language;
  /// The button's name, stored as the choice.
  std::string name;

  /// Selects the language, stores the button's name under "userlanguage" and plays the button
  /// sound.
  void OnClick() const;
};

class TransManager : public Registered<TransManager> {
 public:
  /// The one language manager, registered when it is created.
  static inline TransManager* instance = nullptr;

  /// What the saved language reads while nothing has been chosen.
  static constexpr std::string_view kNothingChosen = keys::userlanguage.defaultString;
  static constexpr std::string_view kEnglish = "English";

  /// The language window, with its close control.
  ModalWindow window;
  /// Root of the language window; empty until that window exists.
  ui::WidgetRef TransUI;
  /// Parent of the language buttons, each named after its language; empty until the window exists.
  ui::WidgetRef TransList;
  /// The mark on each language button that it is the current language, by button order.
  std::vector<ui::WidgetRef> chosenMarks;
  /// A language for this run only (from the command line); empty for none.
  std::string runLanguage;
  /// Where the device's language comes from; the environment by default, replaceable in tests.
  std::function<std::string()> deviceLanguage;

  /// `run`: a language for this run only; `device`: where the device's language comes from (the
  /// environment when empty).
  explicit TransManager(std::string run = {}, std::function<std::string()> device = {})
      : Registered(instance, this), runLanguage(std::move(run)), deviceLanguage(std::move(device)) {}
  /// Picks the launch language.
  void start() override;

  /// Opens the language window and closes the touch gate.
  void UIShow();
  /// Closes it and opens the touch gate, also over the main screen.
  void UIHide();
  /// Marks the current language's button.
  void ShowChosen();

  /// The launch rule on its own (start() runs it once).
  void ChooseLaunchLanguage();
  /// Selects the language `name` (letter case ignored), stores it under "userlanguage" as written
  /// and logs it; an unknown name changes and stores nothing.
  void Changelanguage(const std::string& name);

  /// The languages the player can pick: the buttons under TransList, or while there is no
  /// language window, every language of the localization service.
  std::vector<std::string> offeredLanguages() const;

 private:
  text::Localization* service() const;
};

}  // namespace vt
