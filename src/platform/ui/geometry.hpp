#pragma once
// Plain value types of the UI: colours and rectangles in canvas reference units or pixels.
#include <glm/vec2.hpp>

#include <cstdint>

namespace vt::ui {

/// Red, green, blue and alpha in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// A colour from 0xRRGGBB and an alpha.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
  }
  /// The same colour with another alpha.
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Each channel times the other colour's.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// Colour at `t` between `from` (0) and `to` (1).
constexpr Color lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

/// An axis-aligned rectangle: top-left corner and size, y growing downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr glm::vec2 position() const { return {x, y}; }
  constexpr glm::vec2 size() const { return {w, h}; }
  constexpr glm::vec2 center() const { return {x + w / 2, y + h / 2}; }
  /// True if `p` lies inside (left and top edges included, right and bottom excluded).
  constexpr bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vt::ui
