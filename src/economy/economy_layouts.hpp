#pragma once
// Builds the economy's widgets from the [ui] tables of the scene file and binds them to their
// managers. Buttons are named after the operation they call.
namespace vt {

class CoinsManager;
class CoinsNotice;
class SkinManager;
class UiSheet;
namespace ui {
class Widget;
}

/// The coin panel under `root`, hidden until a screen shows it.
void BuildCoinPanel(ui::Widget& root, const UiSheet& sheet, CoinsManager& coins);
/// The not-enough-coins notice under `root`, closed.
void BuildCoinsNotice(ui::Widget& root, const UiSheet& sheet, CoinsNotice& notice);
/// The skin screen under `root`, closed; its carousel is built when the skin manager starts.
void BuildSkinScreen(ui::Widget& root, const UiSheet& sheet, SkinManager& skins);
/// The skin list over the skin screen's `panel`, hidden: a cell per skin of the catalogue.
void BuildSkinList(ui::Widget& panel, const UiSheet& sheet, SkinManager& skins);

}  // namespace vt
