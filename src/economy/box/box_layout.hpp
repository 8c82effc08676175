#pragma once
// The card box in the game: its table (from [box] of the scene file, checked before the first
// frame) and its window (from [ui.box]), each on its own scene object.
//
//   window   title "TitleBOX", close control "UIHide"
//   front    (MainUI) the box, TxtBoxDetail, the price, "RollCardButton"
//   roll     (RollUI) the 3x3 grid of collected cards (poolHolder), the star burst and the
//            reveal area (aniHolder) over its middle, and RollBtnUI: "RollCardButton" with the
//            price and "RollUIHide"
#include "core/table_rows.hpp"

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

/// The box table that [box] (`box`) names, read from `assetDir`. Throws ConfigError when it
/// cannot be read, which stops the launch.
TableText ReadBoxTable(const ConfigReader& box, const std::filesystem::path& assetDir);
/// The price and cards per roll of [box]; throws ConfigError for bad values.
BoxManagerDef ReadBoxManagerDef(const ConfigReader& box);

}  // namespace vt
