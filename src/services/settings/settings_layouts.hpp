#pragma once
// Builds the settings window, the language window and the rate prompt from [ui.settings],
// [ui.language] and [ui.rate] of the scene file and binds them to their managers. Buttons are
// named after the operation they call; a language button after its language.
#include <string>
#include <vector>

namespace vt {

class RateUsManger;
class SettingManager;
class TransManager;
class UiSheet;
namespace ui {
class Widget;
}

/// The settings window under `root`, closed; its page addresses read from the table.
void BuildSettingsWindow(ui::Widget& root, const UiSheet& sheet, SettingManager& settings);
/// The language window under `root`, closed: one button with its flag per name of `languages`.
/// Throws ConfigError when a language has no flag or no shown name in the table.
void BuildLanguageWindow(ui::Widget& root, const UiSheet& sheet, TransManager& language,
                         const std::vector<std::string>& languages);
/// The rate prompt under `root`, closed, its never-again button hidden; its link read from the
/// table's store page.
void BuildRateWindow(ui::Widget& root, const UiSheet& sheet, RateUsManger& rate);

}  // namespace vt
