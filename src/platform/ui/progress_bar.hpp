#pragma once
// A horizontal progress bar: a rounded track and a fill that grows from the left with the value.
// The fill shrinks rather than being cut, so its right end stays rounded.
#include <optional>

#include "platform/ui/image.hpp"

namespace vt::ui {

struct ProgressBarDef {
  /// Name and placement (the colour is unused; see track and fill colours).
  WidgetDef widget{};
  /// Track colour.
  Color trackColor = Color::hex(0x1d2b53, 0.55f);
  /// Fill colour (top of the gradient).
  Color fillColor = Color::hex(0x7be25b);
  /// Fill colour at the bottom edge.
  std::optional<Color> fillGradientBottom = Color::hex(0x35a844);
  /// Corner radius in reference units; negative gives half the height (a pill).
  float cornerRadius = -1;
  /// Gap between track and fill in reference units.
  float inset = 6;
  /// Initial value, 0..1.
  float value = 0;
};

class ProgressBar : public Widget {
 public:
  explicit ProgressBar(ProgressBarDef def);

  /// The value, 0..1.
  float value() const { return value_; }
  /// Sets the value, clamped to 0..1.
  void setValue(float value);
  /// The track image (child "Track").
  Image& track() { return *track_; }
  /// The fill image (child "Fill").
  Image& fill() { return *fill_; }

 protected:
  void arrangeChildren() override;

 private:
  float cornerRadius_;
  float inset_;
  float value_ = 0;
  Image* track_;
  Image* fill_;
};

}  // namespace vt::ui
