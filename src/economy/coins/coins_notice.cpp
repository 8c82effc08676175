#include "economy/coins/coins_notice.hpp"

#include "window_kit/screen_support.hpp"

namespace vt {

void CoinsNotice::UIShow() { UI.Show(); }

void CoinsNotice::UIHide() {
  UI.Hide();
  PlayButtonSound();
}

}  // namespace vt
