#include "platform/ui/rect_def.hpp"

namespace vt::ui {

RectDef RectDef::at(Anchor anchor, glm::vec2 offset, glm::vec2 size) {
  if (anchor == Anchor::Stretch) return stretch();
  const int index = static_cast<int>(anchor);
  const glm::vec2 point{static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
  return RectDef{point, point, point, offset, size};
}

RectDef RectDef::stretch(float left, float top, float right, float bottom) {
  // Pivot at the top left, so the offset is the top-left inset and size shrinks by both insets.
  return RectDef{{0, 0}, {1, 1}, {0, 0}, {left, top}, {-(left + right), -(top + bottom)}};
}

}  // namespace vt::ui
