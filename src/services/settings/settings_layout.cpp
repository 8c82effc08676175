// The settings window: the sound and music rows with their toggles, the buttons to the language
// window and the rate prompt, and a row of the maker's pages (those with an address).
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/services/address_opener.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/settings/setting_manager.hpp"
#include "services/settings/settings_layouts.hpp"
#include "services/text/r3_strings.hpp"

#include <fmt/format.h>

#include <functional>
#include <vector>

namespace vt {
namespace {

namespace S = R3::strings;
// Both the table that every box here is looked up in and the middle part of the
// "ui.settings.<key>" path in the address error, so the two stay in step.
constexpr const char* kTable = "settings";

// A row with its icon, its caption and a toggle whose children are the looks for on (0) and off (1).
ui::WidgetRef buildToggleRow(ui::Widget& panel, const UiSheet& sheet, const std::string& row, const std::string& name,
                             const text::TextKey& caption, std::function<void()> onClick) {
  ui::Image& back = AddImage(panel, sheet.box(kTable, row, "row"), name + "Row");
  ui::Image& icon = AddImage(back, sheet.box(kTable, "row_icon"), name + "Icon");
  AddTextLabel(icon, sheet.box(kTable, row + "_glyph", "row_glyph"), name + "Glyph");
  AddKeyLabel(back, sheet.box(kTable, "row_text"), name + "Text", std::string(caption.key()));
  ui::Button& toggle = AddButton(back, sheet.box(kTable, "toggle"), name, std::move(onClick));
  for (const std::string look : {"on", "off"}) {
    ui::Image& face = AddImage(toggle, sheet.box(kTable, "toggle_" + look), name + (look == "on" ? "On" : "Off"));
    ui::Image& knob = AddImage(face, sheet.box(kTable, "knob_" + look, "knob"), "Knob");
    AddTextLabel(knob, sheet.box(kTable, "knob_" + look + "_glyph", "knob_glyph"), "KnobGlyph");
  }
  return toggle.ref();
}

// A button with an icon and a localized caption. One box name leads to both lookups: "rate" finds
// "rate" for the button and "rate_icon" for the glyph. The label is handed the key, not the text
// it has at this moment.
void buildWideButton(ui::Widget& panel, const UiSheet& sheet, const char* box, const char* name, const text::TextKey& key,
                     std::function<void()> onClick) {
  ui::Button& button = AddButton(panel, sheet.box(kTable, box, "wide"), name, std::move(onClick));
  AddTextLabel(button, sheet.box(kTable, std::string(box) + "_icon", "wide_icon"), std::string(name) + "Icon");
  AddKeyLabel(button, sheet.box(kTable, "wide_text"), std::string(name) + "Text", std::string(key.key()));
}

// Ties a page's table key to the manager's address field and opening method through member
// pointers, so one loop can read, check and bind them all.
struct Page {
  const char* name;
  const char* box;
  const char* addressKey;
  std::string SettingManager::*address;
  void (SettingManager::*open)();
};

// The order here is the order from left to right on screen; pages without an address drop out and
// the rest close up.
const Page kPages[] = {
    {"Velmo", "home", "home_page", &SettingManager::homePage, &SettingManager::Velmo},
    {"Facebook", "facebook", "facebook_page", &SettingManager::facebookPage, &SettingManager::Facebook},
    {"Twitter", "twitter", "twitter_page", &SettingManager::twitterPage, &SettingManager::Twitter},
};

// The maker's pages with an address, side by side and centred; an address that is set must be
// one the game may open.
void buildPages(ui::Widget& panel, const UiSheet& sheet, SettingManager& settings) {
  const ConfigReader table = sheet.table(kTable);
  std::vector<const Page*> shown;
  for (const Page& page : kPages) {
    // Stored before the check and even when empty, so the table's value replaces whatever the
    // manager held.
    settings.*page.address = table.getString(page.addressKey);
    const std::string& address = settings.*page.address;
    // An empty address is allowed and means no button. Any other must pass, or building stops
    // here, before the row of pages is added.
    if (!address.empty() && !services::IsWebAddress(address)) {
      throw ConfigError(fmt::format("{}: ui.{}.{}: \"{}\" is not an http or https address (leave it empty for no button)",
                                    table.fileName(), kTable, page.addressKey, address));
    }
    // The pointer stays valid because kPages lives as long as the program.
    if (!address.empty()) shown.push_back(&page);
  }
  // The group and its caption are built even with no page to show; the last argument is then
  // false.
  ui::Group& row = AddGroup(panel, sheet.box(kTable, "pages"), "Pages", !shown.empty());
  AddKeyLabel(row, sheet.box(kTable, "pages_text"), "PagesText", std::string(S::BtnFollow.key()));
  const float spacing = sheet.number(kTable, "page_spacing");
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Page& page = *shown[i];
    UiBox place = sheet.box(kTable, page.box, "page");
    // Spreads the buttons evenly around the box's own place. With a spacing of 100, three pages
    // are moved by -100, 0 and 100, two by -50 and 50, and a single one stays put.
    place.rect.offset.x += (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2.f) * spacing;
    // The method pointer is copied into the handler, but the manager is held by reference, so it
    // must outlive the button.
    ui::Button& button = AddButton(row, place, page.name, [&settings, open = page.open] { (settings.*open)(); });
    AddTextLabel(button, sheet.box(kTable, std::string(page.box) + "_icon", "page_icon"), std::string(page.name) + "Icon");
  }
}

}  // namespace

void BuildSettingsWindow(ui::Widget& root, const UiSheet& sheet, SettingManager& settings) {
  settings.UI = BuildModalWindow(root, sheet, settings,
                                 ModalWindowDef{.className = "SettingManager",
                                                .table = kTable,
                                                .titleKey = std::string(S::TxtSetting.key()),
                                                .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                                .onClose = [&settings] { settings.UIHide(); },
                                                .cellPanel = false});
  ui::Image& panel = *settings.UI.content();
  settings.buttonSound = buildToggleRow(panel, sheet, "sound", "TurnSound", S::TxtSound, [&settings] { settings.TurnSound(); });
  settings.buttonMusic = buildToggleRow(panel, sheet, "music", "TurnMusic", S::TxtMusic, [&settings] { settings.TurnMusic(); });
  buildWideButton(panel, sheet, "language", "OpenTrans", S::TxtLanguage, [&settings] { settings.OpenTrans(); });
  buildWideButton(panel, sheet, "rate", "OpenRate", S::TxtRateUs, [&settings] { settings.OpenRate(); });
  buildPages(panel, sheet, settings);
}

}  // namespace vt
