#pragma once
// The touch gate: every tap reaches the match through here, and windows close the gate while
// they are open.
//
// Per frame, from the scene's input queue (one press per new touch or button-down):
//   gate closed          -> nothing, the presses are dropped
//   no press this frame  -> nothing (a held finger or button raises nothing)
//   one or more presses  -> one event with the first press, y counted from the bottom
// A press on an area the gate was told to ignore, before that ignoring runs out (real time),
// counts as no press: the buttons of a screen that just closed are still under the finger.
#include "platform/scene/component.hpp"
#include "platform/ui/geometry.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace vt {

/// An event of one 2D screen position; handlers are keyed so that the same one can be removed.
class TouchEvent {
 public:
  using Handler = std::function<void(glm::vec2)>;

  /// Adds `handler` under `key`.
  void subscribe(const void* key, Handler handler);
  /// Removes every handler added under `key`.
  void unsubscribe(const void* key);
  /// Calls every handler in subscription order.
  void raise(glm::vec2 screenPosition) const;
  /// Number of handlers.
  std::size_t subscriberCount() const { return handlers_.size(); }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};

class InputTouch : public Component {
 public:
  /// Raised once per new touch, with the screen position in pixels, y from the bottom.
  static inline TouchEvent OnTouchScreen;

  /// The gate is closed: no event is raised.
  bool BLOCK_INPUT = false;

  /// For `seconds` of real time from now, presses inside `areas` raise nothing. Areas are shares
  /// of the screen (0..1, origin top left), so a resize in between keeps them where they were.
  void IgnorePressesOn(std::vector<ui::Rect> areas, double seconds);
  /// True while a press at `window` (pixels, origin top left) would be ignored.
  bool Ignores(glm::vec2 window) const;

  void update() override;

 private:
  std::vector<ui::Rect> ignoredAreas_;
  double ignoredUntil_ = 0.0;
};

}  // namespace vt
