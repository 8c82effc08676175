#include "core/match/input_touch.hpp"

#include "platform/scene/scene.hpp"

#include <algorithm>

namespace vt {

void TouchEvent::subscribe(const void* key, Handler handler) { handlers_.emplace_back(key, std::move(handler)); }

void TouchEvent::unsubscribe(const void* key) {
  std::erase_if(handlers_, [key](const auto& entry) { return entry.first == key; });
}

void TouchEvent::raise(glm::vec2 screenPosition) const {
  // A handler may unsubscribe while we walk; walk a copy.
  const auto handlers = handlers_;
  for (const auto& [key, handler] : handlers) handler(screenPosition);
}

void InputTouch::update() {
  if (BLOCK_INPUT) return;
  const InputQueue& input = scene().input();
  if (input.presses().empty()) return;
  const glm::vec2 window = input.presses().front().position;
  const float height = static_cast<float>(input.screenSize().y);
  OnTouchScreen.raise({window.x, height - window.y});
}

}  // namespace vt
