#pragma once
// What the level gift and the puzzle reward windows share: the reward's picture with its count,
// a progress bar with its numbers and goal text, and the collect button, laid out from one table.
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/progress_bar.hpp"
#include "window_kit/modal_window.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace vt {

class Component;
class UiSheet;

struct RewardWindowParts {
  /// The window (root named after the manager's class).
  ModalWindow window;
  /// The reward's picture and its count ("X8").
  ui::Ref<ui::Image> icon;
  ui::Ref<ui::Label> count;
  /// Progress towards the goal, the goal text and the numbers ("12/15").
  ui::Ref<ui::ProgressBar> slider;
  ui::Ref<ui::Label> detail;
  ui::Ref<ui::Label> numbers;
  /// The collect button, named "GetReward".
  ui::Ref<ui::Button> collect;
};

struct RewardWindowDef {
  /// The manager's class and its [ui] table.
  std::string className;
  std::string table;
  /// Text key of the title.
  std::string titleKey;
  /// What the window does with the touch gate.
  WindowGate gate = WindowGate::Untouched;
  /// The close button's and the collect button's operations.
  std::function<void()> onClose;
  std::function<void()> onCollect;
};

/// Builds the window of `def` under `canvasRoot`, closed.
RewardWindowParts BuildRewardWindow(ui::Widget& canvasRoot, const UiSheet& sheet, Component& manager,
                                    const RewardWindowDef& def);

/// Shows the reward `puzzleID` on `icon`: a skin's icon (its lower-left 256 x 256), or the coin
/// picture for -1.
void ShowRewardPicture(const ui::Ref<ui::Image>& icon, std::int32_t puzzleID);

/// Sets `bar` to `now` / `goal` and `numbers` to "now/goal".
void ShowProgress(const ui::Ref<ui::ProgressBar>& bar, const ui::Ref<ui::Label>& numbers, std::int32_t now,
                  std::int32_t goal);

}  // namespace vt
