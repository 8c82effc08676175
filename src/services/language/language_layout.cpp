// The language window: a grid of buttons, one per language of the string table, each with the
// language's flag (drawn from plain shapes of [ui.language.flags]) and its name as its speakers
// write it, and a mark on the current one.
#include "platform/engine/config_reader.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/language/trans_manager.hpp"
#include "services/settings/settings_layouts.hpp"
#include "services/text/r3_strings.hpp"

#include <fmt/format.h>

namespace vt {
namespace {

constexpr const char* kTable = "language";

// Where button `i` of `count` stands: left to right, then down; a lone last one is centred.
glm::vec2 cellPlace(std::size_t i, std::size_t count, int columns, glm::vec2 spacing) {
  const auto perRow = static_cast<std::size_t>(columns);
  const std::size_t row = i / perRow;
  const std::size_t inRow = std::min(perRow, count - row * perRow);
  const float column = static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2.f;
  return {column * spacing.x, static_cast<float>(row) * spacing.y};
}

// The flag's shapes, in order; a shape with a text (a star) is drawn as a glyph.
void drawFlag(ui::Widget& button, const UiSheet& sheet, const ConfigReader& flags, const std::string& language) {
  if (!flags.has(language)) {
    throw ConfigError(fmt::format("{}: ui.{}.flags.{}: missing; every language of strings.tsv needs a flag",
                                  flags.fileName(), kTable, language));
  }
  ui::Image& flag = AddImage(button, sheet.box(kTable, "flag"), "Flag");
  for (std::size_t i = 0; i < flags.arraySize(language); ++i) {
    const UiBox shape = readBox({flags.element(language, i)});
    if (shape.text.empty()) AddImage(flag, shape, fmt::format("FlagShape{}", i));
    else AddTextLabel(flag, shape, fmt::format("FlagShape{}", i));
  }
  AddImage(flag, sheet.box(kTable, "flag_frame"), "FlagFrame");
}

}  // namespace

void BuildLanguageWindow(ui::Widget& root, const UiSheet& sheet, TransManager& language,
                         const std::vector<std::string>& languages) {
  namespace S = R3::strings;
  language.window = BuildModalWindow(root, sheet, language,
                                     ModalWindowDef{.className = "TransManager",
                                                    .table = kTable,
                                                    .titleKey = std::string(S::TxtLanguage.key()),
                                                    // Opened from the settings over the main screen,
                                                    // which never shoots.
                                                    .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                                    .onClose = [&language] { language.UIHide(); },
                                                    .cellPanel = false});
  language.TransUI = language.window.root()->ref();
  const ConfigReader table = sheet.table(kTable);
  const ConfigReader flags = table.section("flags");
  const ConfigReader names = table.section("names");
  const int columns = table.getInt("columns", 1, 4);
  const glm::vec2 spacing = table.getVec2("cell_spacing");
  ui::Group& list = AddGroup(*language.window.content(), sheet.box(kTable, "list"), "TransList");
  language.TransList = list.ref();
  language.chosenMarks.clear();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const std::string& name = languages[i];
    UiBox place = sheet.box(kTable, "cell");
    place.rect.offset += cellPlace(i, languages.size(), columns, spacing);
    const Flag flag{.language = name, .name = name};
    ui::Button& button = AddButton(list, place, name, [flag] { flag.OnClick(); });
    drawFlag(button, sheet, flags, name);
    AddTextLabel(button, sheet.box(kTable, "name"), "LanguageName", names.getString(name));
    language.chosenMarks.push_back(AddTextLabel(button, sheet.box(kTable, "chosen"), "Chosen").ref());
  }
}

}  // namespace vt
