#pragma once
// An axis-aligned rectangle in the world's x-y plane.
#include <glm/glm.hpp>

namespace vt::render {

struct Rect {
  /// Lower-left corner (smallest x and y).
  glm::vec2 min{0.f};
  /// Upper-right corner (largest x and y).
  glm::vec2 max{0.f};

  /// Builds a rectangle from its centre and full size.
  static Rect fromCenter(glm::vec2 center, glm::vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  /// Width and height.
  glm::vec2 size() const { return max - min; }
  /// The middle point.
  glm::vec2 center() const { return (min + max) * 0.5f; }
  /// True when `p` lies inside or on the border.
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace vt::render
