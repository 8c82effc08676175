#pragma once
// The card box in the game: its table (from [box] of the scene file, checked before the first
// frame) and its window (from [ui.box]), each on its own scene object.
//
//   window   title "TitleBOX", close control "UIHide"
//   front    (MainUI) the box, TxtBoxDetail, the price, "RollCardButton"
//   roll     (RollUI) the 3x3 grid of collected cards (poolHolder), the star burst and the
//            reveal area (aniHolder) over its middle, and RollBtnUI: "RollCardButton" with the
//            price and "RollUIHide"
#include <filesystem>

namespace vt {

class BoxData;
class BoxManager;
struct BoxManagerDef;
class ConfigReader;
class UiSheet;
namespace ui {
class Widget;
}

/// Builds the box window under `root`, closed, and binds it to `box`.
void BuildBoxWindow(ui::Widget& root, const UiSheet& sheet, BoxManager& box);

/// Reads into `data` the box table that [box] (`box`) names, from `assetDir`. Throws ConfigError
/// when it cannot be read and BoxTableError for a bad table, so either stops the launch. Needs
/// the skin catalogue.
void LoadBoxTable(BoxData& data, const ConfigReader& box, const std::filesystem::path& assetDir);
/// The price and cards per roll of [box]; throws ConfigError for bad values.
BoxManagerDef ReadBoxManagerDef(const ConfigReader& box);

}  // namespace vt
