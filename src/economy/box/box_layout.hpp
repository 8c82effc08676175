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

class BoxManager;
class ConfigReader;
class Scene;
class UiSheet;
namespace ui {
class Widget;
}

/// Builds the box window under `root`, closed, and binds it to `box`.
void BuildBoxWindow(ui::Widget& root, const UiSheet& sheet, BoxManager& box);

/// Creates BoxData (its table read from `assetDir` as [box] of `scene` names it) and BoxManager
/// (price and cards per roll from [box], window under `root`). Throws ConfigError for bad values
/// and BoxTableError for a bad table, so either stops the launch. Needs the skin catalogue.
BoxManager& CreateCardBox(Scene& scene, ui::Widget& root, const UiSheet& sheet, const ConfigReader& box,
                          const std::filesystem::path& assetDir);

}  // namespace vt
