#pragma once
// The touch gate: every tap reaches the match through here, and windows close the gate while
// they are open.
//
// Per frame, from the scene's input queue (one press per new touch or button-down):
//   gate closed          -> nothing, the presses are dropped
//   no press this frame  -> nothing (a held finger or button raises nothing)
//   one or more presses  -> one event with the first press, y counted from the bottom
#include "platform/scene/component.hpp"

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

  void update() override;
};

}  // namespace vt
