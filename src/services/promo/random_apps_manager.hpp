#pragma once
// The cross-promotion tiles: one tile per game of the maker's list; after each shot a 1-in-60
// draw shows one of them until the next shot, and a tapped tile opens the link window.
#include "core/registered.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "services/promo/app_parse_manager.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

/// One tile.
struct AppButton {
  /// The icon and the label.
  ui::Ref<ui::Image> img;
  ui::Ref<ui::Label> text;
  /// The tile itself.
  ui::Ref<ui::Button> button;
  /// The game it shows.
  AppInfo _info;

  /// Takes `info`: its name on the label, its icon on the picture.
  void SetInfo(const AppInfo& info);
  /// The tile's button: opens the link window on this game.
  void OpenLinkNotice() const;
};

class RandomAppsManager : public Registered<RandomAppsManager> {
 public:
  /// The live RandomAppsManager, or null while the scene has none.
  static inline RandomAppsManager* Instance = nullptr;

  /// Makes one tile in `holder` (hidden); set by the layout.
  std::function<AppButton(ui::Widget& holder)> tileTemplate;
  /// The container of every tile.
  ui::Ref<ui::Widget> holder;
  /// The tiles, in list order.
  std::vector<AppButton> uiList;
  /// The list of games as text; absent: no tiles.
  std::optional<std::string> textAsset;
  /// While true the per-shot draw does nothing.
  bool Locked = false;

  /// `appsTable`: the text of tables/apps.tsv, or none.
  explicit RandomAppsManager(std::optional<std::string> appsTable = {})
      : Registered(Instance, this), textAsset(std::move(appsTable)) {}
  /// Parses the list and makes its tiles (the layout calls it once the holder exists).
  void Build();

  // The match's and the screens' calls are virtual so that tests of the match can journal them.
  /// After a shot: one chance in 60 that a tile shows, else the tiles go.
  virtual void RandomShowCtrl();
  /// Hides the tiles.
  virtual void RandomAppsHide();
  /// Shows the holder and one random tile.
  void RandomAppsShow();
  /// Shows only the tile at `index`.
  void _showIcon(std::size_t index);
  /// A tile for `info`, hidden, added to uiList.
  void CreateAppUI(const AppInfo& info);
};

}  // namespace vt
