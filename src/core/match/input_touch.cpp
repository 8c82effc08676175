/*
 * Passes a frame's first press on to the match as one OnTouchScreen event, unless the gate is
 * closed or the press falls on an area that is ignored for the moment.
 */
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
  // A handler removed during this walk is still called in it.
  for (const auto& [key, handler] : handlers) handler(screenPosition);
}

void InputTouch::IgnorePressesOn(std::vector<ui::Rect> areas, double seconds) {
  // A new call replaces the earlier areas and deadline rather than adding to them.
  ignoredAreas_ = std::move(areas);
  ignoredUntil_ = scene().clock().realTime() + seconds;
}

bool InputTouch::Ignores(glm::vec2 window) const {
  if (ignoredAreas_.empty() || scene().clock().realTime() >= ignoredUntil_) return false;
  const glm::vec2 share = window / glm::vec2(scene().input().screenSize());
  return std::any_of(ignoredAreas_.begin(), ignoredAreas_.end(), [share](const ui::Rect& area) { return area.contains(share); });
}

void InputTouch::update() {
  if (BLOCK_INPUT) return;
  const InputQueue& input = scene().input();
  if (input.presses().empty()) return;
  const glm::vec2 window = input.presses().front().position;
  if (Ignores(window)) return;
  const float height = static_cast<float>(input.screenSize().y);
  // Window y runs down from the top: on a height of 1920, a press at 100 is raised as 1820.
  OnTouchScreen.raise({window.x, height - window.y});
}

}  // namespace vt
