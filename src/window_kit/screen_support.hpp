#pragma once
// Small helpers every screen uses: the touch gate, showing a widget by reference, the button
// sound, and opening a window that may not be part of the game yet.
#include "platform/base/log.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class InputTouch;

/// The match's touch gate in the scene of `from`, or nullptr.
InputTouch* FindTouchGate(const Component& from);
/// Closes (true) or opens (false) the touch gate, when there is one.
void SetTouchGate(const Component& from, bool blocked);
/// Shows or hides the widget behind `ref`, if it is still there.
void SetShown(const ui::WidgetRef& ref, bool shown);
/// True when the widget behind `ref` exists and is shown itself.
bool IsShown(const ui::WidgetRef& ref);
/// Plays the button sound when the effects player exists.
void PlayButtonSound();

/// Opens a window through `show` on its manager, then plays the button sound; while the scene
/// has no such manager, `operation` only logs.
template <typename Manager>
void OpenWindow(Manager* manager, void (Manager::*show)(), const char* operation) {
  if (manager) (manager->*show)();
  else log::info("{}: that window is not part of the game yet", operation);
  PlayButtonSound();
}

}  // namespace vt
