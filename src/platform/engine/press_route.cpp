#include "platform/engine/press_route.hpp"

#include "platform/scene/input_queue.hpp"

namespace vt {

void PressRoute::down(glm::vec2 pixel) {
  if (held_) up(at_);
  held_ = true;
  at_ = pixel;
  const bool taken = ui_.down && ui_.down(pixel);
  if (!taken) queue_.pushPress(pixel);
}

void PressRoute::up(glm::vec2 pixel) {
  if (!held_) return;
  held_ = false;
  at_ = pixel;
  if (ui_.up) ui_.up(pixel);
}

}  // namespace vt
