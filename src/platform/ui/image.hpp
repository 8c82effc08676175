#pragma once
// An image: a solid or gradient rounded rect, or a picture cut from a texture; fillable for bars.
#include <optional>
#include <string>

#include "platform/ui/widget.hpp"

namespace vt::ui {

/// How an image looks; every field has a plain default (a flat rectangle of the widget colour).
struct ImageStyle {
  /// Corner radius in reference units (0: square corners).
  float cornerRadius = 0;
  /// Colour at the bottom edge for a vertical gradient from the widget colour at the top.
  std::optional<Color> gradientBottom{};
  /// Shadow colour (alpha 0: none); a blur of 0 gives a hard "3D" base under buttons.
  Color shadowColor{0, 0, 0, 0};
  /// Shadow offset in reference units.
  glm::vec2 shadowOffset{0, 8};
  /// Shadow softness in reference units.
  float shadowBlur = 0;
  /// Outline colour (alpha 0: none).
  Color outlineColor{0, 0, 0, 0};
  /// Outline width in reference units, drawn inside the edge.
  float outlineWidth = 0;
  /// Name of a texture known to the renderer; empty draws the shape instead.
  std::string texture{};
  /// Part of the texture to show, in texture pixels; unset shows all of it.
  std::optional<Rect> textureRect{};
};

struct ImageDef {
  /// Name, placement; `widget.color` is the fill colour (or the texture tint).
  WidgetDef widget{};
  /// Look.
  ImageStyle style{};
  /// Horizontal fill from the left, 0..1.
  float fillAmount = 1;
  /// Whether taps stop at this image.
  bool raycastTarget = true;
};

class Image : public Widget {
 public:
  explicit Image(ImageDef def);

  /// Look, editable.
  ImageStyle& style() { return style_; }
  const ImageStyle& style() const { return style_; }
  /// Horizontal fill from the left, 0..1.
  float fillAmount() const { return fillAmount_; }
  /// Sets the fill, clamped to 0..1.
  void setFillAmount(float amount);

 protected:
  Image(ImageDef def, WidgetKind kind);

 private:
  ImageStyle style_;
  float fillAmount_;
};

}  // namespace vt::ui
