#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/log.hpp"
#include "platform/ui/shown_widgets.hpp"

namespace vt::ui {
namespace {

// Children go first and in reverse, so the last added wins over its siblings and its parent. A
// child is tested even where it sticks out of its parent's rect.
Widget* topmostTarget(Widget& widget, glm::vec2 point) {
  if (!widget.activeSelf()) return nullptr;
  const auto& children = widget.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Widget* hit = topmostTarget(**it, point)) return hit;
  }
  if (widget.raycastTarget() && isVisible(widget) && widget.worldRect().contains(point)) return &widget;
  return nullptr;
}

}  // namespace

Canvas::Canvas(CanvasDef def)
    : root_(WidgetDef{.name = "Canvas", .rect = RectDef::stretch()}),
      reference_(def.referenceResolution),
      match_(std::clamp(def.match, 0.f, 1.f)),
      screen_(def.screenSize) {}

void Canvas::setMatch(float match) { match_ = std::clamp(match, 0.f, 1.f); }

void Canvas::setScreenSize(glm::ivec2 pixels) { screen_ = pixels; }

// Both sizes must be above 0 for the logarithms. A window twice the reference width at the same
// height gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41.
float Canvas::scaleFactor() const {
  // Blend in log space so that a match of 0.5 sits halfway between the two fits.
  const float byWidth = std::log2(static_cast<float>(screen_.x) / reference_.x);
  const float byHeight = std::log2(static_cast<float>(screen_.y) / reference_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

glm::vec2 Canvas::size() const { return glm::vec2(screen_) / scaleFactor(); }

Rect Canvas::toPixels(const Rect& r) const {
  const float s = scaleFactor();
  return Rect{r.x * s, r.y * s, r.w * s, r.h * s};
}

void Canvas::update() {
  // The root spans the canvas whatever its own rect says.
  root_.rect() = RectDef::stretch();
  root_.layout(LayoutFrame{{0, 0}, {1, 1}, size(), 1});
}

Widget* Canvas::widgetAt(glm::vec2 pixel, bool layOut) {
  if (layOut) update();
  return topmostTarget(root_, toCanvas(pixel));
}

Button* Canvas::buttonAt(glm::vec2 pixel, bool layOut) {
  for (Widget* w = widgetAt(pixel, layOut); w; w = w->parent()) {
    if (isButton(*w)) {
      auto* button = static_cast<Button*>(w);
      // The nearest button decides: one that is not interactable blocks the tap instead of passing
      // it to a button further up.
      return button->interactable() ? button : nullptr;
    }
  }
  return nullptr;
}

bool Canvas::pointerDown(glm::vec2 pixel) {
  if (Widget* old = pressed_.get()) static_cast<Button*>(old)->setPressed(false);
  pressed_ = {};
  if (Button* button = buttonAt(pixel)) {
    button->setPressed(true);
    pressed_ = button->ref();
    return true;
  }
  // buttonAt has just laid the tree out.
  return widgetAt(pixel, false) != nullptr;
}

bool Canvas::pointerUp(glm::vec2 pixel) {
  Widget* held = pressed_.get();
  pressed_ = {};
  if (!held) return widgetAt(pixel) != nullptr;
  auto* button = static_cast<Button*>(held);
  // Back to full scale before buttonAt lays the tree out again, so the release is not tested
  // against the shrunken face.
  button->setPressed(false);
  if (buttonAt(pixel) == button) button->press();
  return true;
}

bool Canvas::tap(glm::vec2 pixel) {
  const bool taken = pointerDown(pixel);
  pointerUp(pixel);
  // The answer comes from the press, since a handler run on release may change what lies under the
  // pixel.
  return taken;
}

bool Canvas::click(std::string_view name) {
  const ButtonLookup found = findShownButton(*this, name);
  if (!found.button) {
    log::warn("{}", found.problem);
    return false;
  }
  log::debug("click: {}", name);
  return found.button->press();
}

}  // namespace vt::ui
