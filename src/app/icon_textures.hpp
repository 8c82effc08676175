#pragma once
// The game's icon pictures, made the first time an image wants one: every skin's icon is its
// first model drawn on a transparent square, "icon_Coin_N" is a coin picture for N coins and
// "icon_Game_N" the icon of one of the maker's other games.
// Nothing is painted for icons that no screen shows, and amounts that show the same pile of coins
// share one texture.
#include "platform/render/coin_picture_set.hpp"
#include "platform/render/model_view_draw.hpp"
#include "platform/scene/scene.hpp"

#include <map>
#include <memory>
#include <string>

namespace vt {
class GameObject;
class MeshRenderer;
namespace ui {
class UiRenderer;
}
}  // namespace vt

namespace vt::app {

class IconTextures {
 public:
  /// Side of every icon in pixels: the level gift and the puzzle cut a 256 x 256 corner from it.
  static constexpr int kIconSize = 256;
  /// Prefix of the coin pictures; the amount follows in decimal.
  static constexpr std::string_view kCoinPrefix = "icon_Coin_";
  /// Prefix of the promoted games' icons; a number choosing the look follows.
  static constexpr std::string_view kGamePrefix = "icon_Game_";

  /// `iconModels` maps each skin's icon name to the model it shows, drawn by `drawer`, which must
  /// outlive this; the coin pictures come from `coins` (painted at kIconSize).
  IconTextures(render::ModelViewDrawer& drawer, std::map<std::string, std::string> iconModels,
               std::unique_ptr<render::CoinPictureSet> coins);

  /// Makes the texture `name` on `ui` when it is an icon of the game; false otherwise.
  bool make(ui::UiRenderer& ui, const std::string& name);

 private:
  bool makeSkinIcon(ui::UiRenderer& ui, const std::string& name, const std::string& model);
  bool makeCoinIcon(ui::UiRenderer& ui, const std::string& name, int amount);

  std::map<std::string, std::string> iconModels_;
  std::unique_ptr<render::CoinPictureSet> coins_;
  render::ModelViewDrawer& drawer_;
  // A stage of its own: the game's scene is only read by the view.
  Scene stage_;
  GameObject* stand_ = nullptr;
  MeshRenderer* mesh_ = nullptr;
};

}  // namespace vt::app
