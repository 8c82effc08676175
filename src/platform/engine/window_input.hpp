#pragma once
// What the window's SDL events mean to the game, one event at a time.
//
//   event                                         becomes
//   left mouse button down / up                   Press / Release at the pointer
//   finger down while no other finger is down     Press at that finger (the first finger)
//   that first finger up                          Release at it
//   the mouse moved with the left button down,
//   that first finger moved                       Move to it
//   other fingers; mouse events made from touches,
//   touches made from the mouse                   nothing (each press arrives once)
//   minimised or focus lost                       Pause, once; restored and focused again: Resume
//   window size changed                           Resize
//   window closed, quit request                   Quit
//   F11 down, Alt+Enter                           ToggleFullscreen; other keys: Key with SDL's name
//   game controller button down                   Key from the pad, SDL's button name ("a", "dpup")
//   game controller plugged in / pulled out       PadAdded / PadRemoved (the loop opens it)
//
// Positions are drawable pixels, origin top left: window units scaled by the HiDPI factor.
#include "platform/engine/key_press.hpp"

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include <optional>
#include <set>
#include <string>

namespace vt {

struct WindowAction {
  enum class Kind { Press, Release, Move, Pause, Resume, Resize, Quit, ToggleFullscreen, Key, PadAdded, PadRemoved };
  Kind kind = Kind::Press;
  /// Press, Release and Move: where, in drawable pixels from the top left.
  glm::vec2 position{0.f};
  /// Key: the key or controller button, by SDL's name ("Escape", "F5", "a", …).
  KeyPress key;
  /// PadAdded: SDL's device index; PadRemoved: the controller's instance id.
  int pad = 0;
};

class WindowInput {
 public:
  /// The window's size in window units and in drawable pixels, to scale pointer positions.
  void setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

  /// What `event` means to the game, if anything.
  std::optional<WindowAction> translate(const SDL_Event& event);

  /// Minimised or without focus: the application should be paused.
  bool paused() const { return minimized_ || !focused_; }
  /// Minimised: nothing is seen, so nothing needs drawing.
  bool minimized() const { return minimized_; }
  /// Fingers currently on the screen.
  int fingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  std::optional<WindowAction> windowEvent(const SDL_WindowEvent& event);
  std::optional<WindowAction> pauseChange(bool wasPaused) const;
  glm::vec2 fromWindowUnits(int x, int y) const;

  glm::vec2 scale_{1.f};
  glm::vec2 drawable_{540.f, 960.f};
  std::set<SDL_FingerID> fingers_;
  std::optional<SDL_FingerID> primaryFinger_;
  bool minimized_ = false;
  bool focused_ = true;
};

}  // namespace vt
