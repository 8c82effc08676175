#pragma once
// The marks that windows and rewards set on the main screen and the HUD. Those screens sit above
// the kit and the features, so the features reach them through these, which the launch fills;
// one left empty does nothing.
#include <functional>

namespace vt {

struct ScreenMarks {
  /// True while the main screen is the one shown.
  std::function<bool()> mainScreenShown;
  /// The red dot on the main screen's skins button, shown or hidden.
  std::function<void(bool shown)> skinBadge;
  /// The red dot on the main screen's puzzle button.
  std::function<void(bool shown)> puzzleBadge;
  /// The level gift buttons of the HUD and the main screen.
  std::function<void(bool shown)> levelGiftButton;
  /// The red dot on those buttons.
  std::function<void(bool shown)> levelGiftBadge;
  /// A video loaded: the result screen, should it be open, offers it at once.
  std::function<void()> videoLoaded;
};

/// The process's marks, filled by the launch before the first screen opens.
ScreenMarks& screenMarks();

}  // namespace vt
