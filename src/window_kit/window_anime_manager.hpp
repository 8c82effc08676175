#pragma once
// The shared open and close animation of the modal windows: panels slide in from the left over a
// backdrop fading to black, the close button appears once the fade is done; closing slides them
// out to the right and hides the window's root when the fade-out ends.
//
// Every show or hide first kills this window's tweens that are still running, so a window closed
// and reopened before the animation ends stays open (the earlier fade-out would hide it).
#include <functional>
#include <memory>

#include "platform/scene/component.hpp"
#include "platform/ui/geometry.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class WindowAnimeManager : public Component {
 public:
  /// Where a panel rests while the window is open, and where it enters and leaves.
  static constexpr float kOpenX = 0;
  static constexpr float kEnterX = -700;
  static constexpr float kLeaveX = 700;
  /// Backdrop colour of an open window.
  static constexpr ui::Color kBackdropShown{0, 0, 0, 0.7f};
  static constexpr ui::Color kBackdropHidden{0, 0, 0, 0};

  /// The black backdrop whose colour is animated; may be empty.
  ui::WidgetRef MainUIBG;
  /// The window's own root, hidden when the closing fade ends; must be set with MainUIBG.
  ui::WidgetRef MainUI;
  /// The main panel that slides (its anchored horizontal position); may be empty.
  ui::WidgetRef WindowUI;
  /// A second panel that slides with it; may be empty.
  ui::WidgetRef CellUI;
  /// The close button, shown once the window is open; may be empty.
  ui::WidgetRef CloseBtn;
  /// Length of every animated step, seconds.
  float AnimeDuration = 0.35f;

  /// The opening animation; the window's manager shows the root itself.
  void ShowWindowAnime();
  /// The closing animation; ends by hiding MainUI when there is a backdrop.
  void HideWindowAnime();
  /// Hides MainUI.
  void HideMainUI();

  /// True while an opening or closing animation of this window runs.
  bool animating() const;

 private:
  void killRunning();
  void slide(ui::WidgetRef& panel, float to);
  void fade(ui::Color to, std::function<void()> onDone);

  // Owns this window's tweens alone, so killing them leaves other windows' animations be.
  std::shared_ptr<int> tweens_ = std::make_shared<int>(0);
};

}  // namespace vt
