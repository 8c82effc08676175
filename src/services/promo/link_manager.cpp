#include "services/promo/link_manager.hpp"

#include "platform/base/log.hpp"
#include "platform/services/address_opener.hpp"
#include "window_kit/screen_support.hpp"

namespace vt {

void LinkManager::UIShow() { UI.Show(); }

void LinkManager::UIHide() {
  UI.Hide();
  PlayButtonSound();
}

void LinkManager::OpenLink() {
  if (opener) {
    opener->open(Address);
  } else {
    log::info("link: {} (no browser in this run)", Address);
  }
}

void LinkManager::SetImg(const ui::Image& img) {
  if (ui::Image* icon = iconimg.get()) {
    icon->style().texture = img.style().texture;
    // The rectangle goes with the texture; left over from another picture, it could cut out the
    // wrong part.
    icon->style().textureRect = img.style().textureRect;
  }
}

}  // namespace vt
