#pragma once
// The one way a press reaches the game, whatever makes it (mouse, touch, a script's tap or
// click; a window run or a headless one): down at a point, held, up at a point.
//
// The UI hears the press first. One that starts on something the UI shows (a button, a window,
// the video) belongs to the UI for its whole life; only a press that starts on nothing of the UI
// goes to the scene's input queue, where the touch gate reads it. Buttons click on release.
#include <glm/vec2.hpp>

#include <functional>

namespace vt {

class InputQueue;

struct PressHandlers {
  /// The press goes down; true when the UI takes it (the match must not see it).
  std::function<bool(glm::vec2)> down;
  /// The held press comes up.
  std::function<void(glm::vec2)> up;
};

class PressRoute {
 public:
  PressRoute(InputQueue& queue, PressHandlers ui) : queue_(queue), ui_(std::move(ui)) {}

  /// A press goes down at window pixels (origin top left). A press still held is let go first:
  /// a finger cannot be down twice.
  void down(glm::vec2 pixel);
  /// The held press moves (a drag); the UI and the match go by where it went down and came up.
  void move(glm::vec2 pixel) { at_ = pixel; }
  /// The held press comes up; nothing when none is held.
  void up(glm::vec2 pixel);
  /// Whether a press is down.
  bool held() const { return held_; }
  /// Where the held press is now.
  glm::vec2 at() const { return at_; }

 private:
  InputQueue& queue_;
  PressHandlers ui_;
  bool held_ = false;
  glm::vec2 at_{0.f};
};

}  // namespace vt
