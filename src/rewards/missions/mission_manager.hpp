#pragma once
// The seven missions and their window, opened from the HUD: one cell per mission, and the badge
// on the HUD's mission button that tells a tier can be collected. The match, the skin screen
// and the box count the missions through AddMissionNum and SetMissionNum; every count refreshes
// its cell, open or not, which keeps the badge current.
//
// The badge follows the last cell refreshed or collected: a ready tier below the last shows it,
// a ready last tier and any collection hide it, a cell still short of its target leaves it.
#include "core/registered.hpp"
#include "platform/ui/widget.hpp"
#include "rewards/missions/mission_item.hpp"
#include "window_kit/modal_window.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vt {

class MissionManager : public Registered<MissionManager> {
 public:
  /// The live MissionManager, or null while the scene has none.
  static inline MissionManager* Instance = nullptr;

  /// The window: root, backdrop, sliding panel, close control.
  ModalWindow UI;
  /// The mission badge on the HUD's mission button.
  ui::WidgetRef pointAni;
  /// The template of a mission cell: builds a cell named `name` under `list` and binds `item`
  /// to its widgets.
  std::function<void(ui::Widget& list, const std::string& name, MissionItem& item)> cellTemplate;
  /// The container the cells are placed in.
  ui::WidgetRef MissionListObj;
  /// The seven cells, made at start; cell i shows mission i.
  std::vector<std::unique_ptr<MissionItem>> MissionList;

  MissionManager() : Registered(Instance, this) {}

  /// Hides the badge and makes the seven cells, not yet filled.
  void start() override;

  /// The HUD's mission button: refreshes every cell and opens the window, the touch gate closed.
  /// Virtual, as the other counting operations, for the test doubles of scenes without the window.
  virtual void UIShow();
  /// The close control: the gate opened, the window closed, the button sound.
  void UIHide();
  /// Counts one step of mission `i`, then refreshes its cell.
  virtual void AddMissionNum(int i);
  /// Raises mission `i`'s counter to `level` when that is higher, then refreshes its cell.
  virtual void SetMissionNum(int i, int level);

 private:
  /// Refreshes cell `i` once the cells are made.
  void refresh(int i);
};

}  // namespace vt
