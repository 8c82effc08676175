#pragma once
// The not-enough-coins notice: a small window opened by the spending rule when a price is not
// covered, closed by its close control. Where the coin video is loaded it offers it, so the
// player who is short can earn the coins there.
#include "core/registered.hpp"
#include "window_kit/modal_window.hpp"

namespace vt {

class CoinsNotice : public Registered<CoinsNotice> {
 public:
  /// The live notice, or null while the scene has none.
  static inline CoinsNotice* Instance = nullptr;

  /// The window, with its message and close control.
  ModalWindow UI;
  /// The coin video's button and its caption.
  ui::WidgetRef watchBtn;
  ui::Ref<ui::Label> watchText;

  CoinsNotice() : Registered(Instance, this) {}

  /// Opens the window with the window animation.
  void UIShow();
  /// Closes it with the window animation.
  void UIHide();
  /// The video button: closes the notice and plays the coin video.
  void PlayRewardAds();
  /// A video has loaded: an open notice offers it at once.
  void VideoLoaded();

 private:
  void offerVideo();
};

}  // namespace vt
