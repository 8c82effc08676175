/*
 * Gives an image a click handler, a pressed look and, for cells, an index and a selection outline.
 * A press that is not refused runs the clicked() hook, through which a cell reports its index to
 * onTap_, and then onClick_.
 */
#include "platform/ui/button.hpp"

namespace vt::ui {
namespace {

// Moves out just the widget and style; the constructor still reads the other fields of `def` after
// this.
ImageDef faceOf(ButtonDef& def) { return ImageDef{std::move(def.widget), std::move(def.style), 1, true}; }

}  // namespace

Button::Button(ButtonDef def) : Button(std::move(def), WidgetKind::Button) {}

Button::Button(ButtonDef def, WidgetKind kind)
    : Image(faceOf(def), kind),
      onClick_(std::move(def.onClick)),
      pressedTint_(def.pressedTint),
      pressedScale_(def.pressedScale),
      interactable_(def.interactable) {}

bool Button::press() {
  if (!interactable_) return false;
  clicked();
  // Copy first: the handler may destroy this button.
  auto handler = onClick_;
  if (handler) handler();
  return true;
}

glm::vec2 Button::layoutScale() const { return pressed_ ? scale() * pressedScale_ : scale(); }

Cell::Cell(CellDef def)
    : Button(std::move(def.button), WidgetKind::Cell),
      index_(def.index),
      onTap_(std::move(def.onTap)),
      selectedOutline_(def.selectedOutline),
      plainOutline_(style().outlineColor),
      plainOutlineWidth_(style().outlineWidth) {}

void Cell::setSelected(bool selected) {
  selected_ = selected;
  style().outlineColor = selected ? selectedOutline_ : plainOutline_;
  // A plain width of 2 grows to 8 and one of 12 stays; deselecting restores the width recorded at
  // construction.
  style().outlineWidth = selected ? std::max(plainOutlineWidth_, 8.f) : plainOutlineWidth_;
}

void Cell::clicked() {
  if (onTap_) onTap_(index_);
}

}  // namespace vt::ui
