#pragma once
// The link window of a promotion tile: the game's icon and a button that opens its store page.
#include "core/registered.hpp"
#include "platform/ui/image.hpp"
#include "window_kit/modal_window.hpp"

#include <string>

namespace vt {

namespace services {
class AddressOpener;
}

class LinkManager : public Registered<LinkManager> {
 public:
  /// The live link window, or null while the scene has none.
  static inline LinkManager* instance = nullptr;

  /// The window and its icon.
  ModalWindow UI;
  ui::Ref<ui::Image> iconimg;
  /// What the open button opens.
  std::string Address;
  /// Opens addresses; null: they are only logged.
  services::AddressOpener* opener = nullptr;

  explicit LinkManager(services::AddressOpener* addresses = nullptr) : Registered(instance, this), opener(addresses) {}

  /// Opens the window (the touch gate closes).
  void UIShow();
  /// Closes it (the touch gate opens).
  void UIHide();
  /// Opens Address in the system's browser.
  void OpenLink();
  /// Shows the picture of `img` on the window's icon.
  void SetImg(const ui::Image& img);
  /// Sets Address.
  void SetLink(std::string address) { Address = std::move(address); }
};

}  // namespace vt
