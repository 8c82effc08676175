#pragma once
// Playing with the keyboard or a game controller. What each key and button does:
//
//   key / pad button            action
//   Tab, Shift+Tab              ring to the next / previous button of the top screen or window
//   arrows, D-pad               ring to the nearest button that way
//   Return, Keypad Enter        press the ringed button (the first press shows the ring)
//   pad A                       as Return; during a match with no ring shown, a shot
//   Space                       a shot, as a tap in the shooting area (the touch gate decides)
//   F12                         a screenshot into the data folder ("screen n.png")
//   Escape, pad B               back: the top window's close button, else the screen's way
//                               home (the `back` buttons of [ui.keys]), else out of a match to
//                               the main screen
//
// "The top screen or window" is whatever a tap could reach (see ui::FocusRing), so every window
// built with the window kit takes part as it is. The ring goes when the pointer is used and
// when a match takes over the screen (the touch gate opens), so A shoots again.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/key_press.hpp"
#include "platform/ui/focus_ring.hpp"

namespace vt {

class Scene;
class UiSheet;

/// What a key or pad button asks for.
enum class PlayerAction {
  None, FocusNext, FocusPrevious, FocusUp, FocusDown, FocusLeft, FocusRight, Press, PressOrShoot, Shoot, Back, ScreenShot
};

/// The action of `press`, by the table above.
PlayerAction ActionFor(const KeyPress& press);

struct PlayerKeysDef {
  /// The ring's look ([ui.look] focus_ring).
  ui::FocusRingLook look{};
  /// Buttons that Escape presses, the first one a tap could reach ([ui.keys] back).
  std::vector<std::string> backButtons{"UIHide"};
};

/// Reads [ui.look] focus_ring and [ui.keys]; throws ConfigError naming a bad key.
PlayerKeysDef ReadPlayerKeys(const UiSheet& sheet);

class PlayerKeys {
 public:
  /// Keys for the game in `scene`, whose screens are on `canvas`; both outlive this.
  PlayerKeys(Scene& scene, ui::Canvas& canvas, PlayerKeysDef def);

  /// Acts on one key or button going down.
  void press(const KeyPress& key);
  /// Does what `action` asks.
  void run(PlayerAction action);
  /// After every frame: keeps the ring on a button that can be pressed. Nothing at all while the
  /// ring is not shown.
  void afterFrame();
  /// The pointer was used: the ring goes.
  void pointerUsed();

  /// The ring.
  ui::FocusRing& ring() { return ring_; }

 private:
  /// A tap in the middle of the screen, handed to the touch gate as a real one would be.
  void shoot();
  void back();
  /// The touch gate lets taps through: a match is up with nothing over it.
  bool gateOpen() const;
  /// Leaves the match for the main screen, building the level again behind it as the result
  /// screen's home button does.
  void leaveMatch();

  Scene& scene_;
  ui::Canvas& canvas_;
  ui::FocusRing ring_;
  std::vector<std::string> backButtons_;
  /// The gate was open after the last frame (while the ring is shown).
  bool gateWasOpen_ = false;
};

}  // namespace vt
