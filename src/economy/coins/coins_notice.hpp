#pragma once
// The not-enough-coins notice: a small window opened by the spending rule when a price is not
// covered, closed by its close control.
#include "core/registered.hpp"
#include "window_kit/modal_window.hpp"

namespace vt {

class CoinsNotice : public Registered<CoinsNotice> {
 public:
  /// The live notice, or null while the scene has none.
  static inline CoinsNotice* Instance = nullptr;

  /// The window, with its message and close control.
  ModalWindow UI;

  CoinsNotice() : Registered(Instance, this) {}

  /// Opens the window with the window animation.
  void UIShow();
  /// Closes it with the window animation.
  void UIHide();
};

}  // namespace vt
