/*
 * Keeps a tree of UI elements in which a parent owns its children and each child points back to
 * its parent. layout() walks down the tree, combining each widget's own placement, scale and
 * opacity with its parent's frame into stored canvas values. Those values stay as the last pass
 * left them, so later changes need another layout().
 */
#include "platform/ui/widget.hpp"

#include <algorithm>

namespace vt::ui {

Widget::Widget(WidgetDef def, WidgetKind kind)
    : name_(std::move(def.name)),
      kind_(kind),
      active_(def.active),
      rect_(def.rect),
      color_(def.color),
      alpha_(def.alpha),
      scale_(def.scale) {}

Widget::~Widget() {
  // Children go last-first, so later siblings never outlive earlier ones they may refer to.
  while (!children_.empty()) children_.pop_back();
}

bool Widget::activeInHierarchy() const {
  for (const Widget* w = this; w; w = w->parent_) {
    if (!w->active_) return false;
  }
  return true;
}

Widget& Widget::adopt(std::unique_ptr<Widget> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

bool Widget::destroyChild(Widget& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return false;
  children_.erase(it);
  return true;
}

// Searches descendants but not this widget itself, and inactive ones count too.
Widget* Widget::find(std::string_view name) {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Widget* found = child->find(name)) return found;
  }
  return nullptr;
}

void Widget::layout(const LayoutFrame& parent) {
  // The unscaled rect in the parent's local space.
  const glm::vec2 anchorMin = rect_.anchorMin * parent.size;
  const glm::vec2 anchorMax = rect_.anchorMax * parent.size;
  // With stretched anchors the size is added to the span: anchors 0 to 1 in a 200-wide parent with
  // size -20 give 180.
  const glm::vec2 size = (anchorMax - anchorMin) + rect_.size;
  const glm::vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * rect_.pivot;
  const glm::vec2 pivotLocal = anchorPoint + rect_.offset;

  const glm::vec2 ownScale = layoutScale();
  worldScale_ = parent.scale * ownScale;
  // Subtracting the scaled pivot share keeps the pivot still: size 100, pivot 0.5 and scale 0.9
  // start 45 before the pivot, not 50.
  const glm::vec2 origin = parent.origin + parent.scale * (pivotLocal - ownScale * rect_.pivot * size);
  worldRect_ = Rect{origin.x, origin.y, worldScale_.x * size.x, worldScale_.y * size.y};
  worldAlpha_ = parent.alpha * alpha_;
  localSize_ = size;

  arrangeChildren();
  const LayoutFrame frame{origin, worldScale_, size, worldAlpha_};
  for (auto& child : children_) {
    // Inactive children are skipped and keep their old world values.
    if (child->active_) child->layout(frame);
  }
}

}  // namespace vt::ui
