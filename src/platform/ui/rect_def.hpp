#pragma once
// Where a widget sits inside its parent: anchors, pivot, offset and size (reference units).
//
// Anchors are fractions of the parent's rect (0,0 top left, 1,1 bottom right). When both anchors
// coincide the widget has `size` and its pivot sits `offset` away from the anchor point. When they
// differ the widget stretches between them and `size` is added to the stretched extent (negative
// values inset it); `offset` still moves the pivot.
#include <glm/vec2.hpp>

namespace vt::ui {

/// Anchor presets: the nine points of the parent rect and full stretch.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

struct RectDef {
  /// Lower anchor, in fractions of the parent rect.
  glm::vec2 anchorMin{0.5f, 0.5f};
  /// Upper anchor, in fractions of the parent rect.
  glm::vec2 anchorMax{0.5f, 0.5f};
  /// The point of the widget that `offset` places, in fractions of its own rect.
  glm::vec2 pivot{0.5f, 0.5f};
  /// Pivot distance from the anchor point (reference units, y down).
  glm::vec2 offset{0, 0};
  /// The size, or for stretched axes the amount added to the stretched extent.
  glm::vec2 size{100, 100};

  /// A fixed-size widget at one of the nine anchor points, its pivot on that same point.
  static RectDef at(Anchor anchor, glm::vec2 offset, glm::vec2 size);
  /// A widget filling its parent less the given insets.
  static RectDef stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
};

}  // namespace vt::ui
