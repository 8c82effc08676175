#include "platform/ui/focus_ring.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/image.hpp"

namespace vt::ui {
namespace {

void collectShown(Widget& widget, std::vector<Button*>& out) {
  if (!widget.activeSelf()) return;
  if (isButton(widget) && isVisible(widget)) {
    auto& button = static_cast<Button&>(widget);
    if (button.interactable()) out.push_back(&button);
  }
  for (auto& child : widget.children()) collectShown(*child, out);
}

bool hitAtCentre(Canvas& canvas, const Button& button) {
  const glm::vec2 centre = button.worldRect().center() * canvas.scaleFactor();
  return canvas.buttonAt(centre, false) == &button;
}

/// Rows top to bottom (a button starts a new row when its centre lies below the first one's
/// rect), each row left to right.
void sortReadingOrder(std::vector<Button*>& buttons) {
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const Button* a, const Button* b) { return a->worldRect().center().y < b->worldRect().center().y; });
  for (auto row = buttons.begin(); row != buttons.end();) {
    const Rect& first = (*row)->worldRect();
    auto end = std::find_if(row, buttons.end(),
                            [&first](const Button* b) { return b->worldRect().center().y >= first.y + first.h; });
    std::stable_sort(row, end,
                     [](const Button* a, const Button* b) { return a->worldRect().center().x < b->worldRect().center().x; });
    row = end;
  }
}

Button* largest(const std::vector<Button*>& buttons) {
  Button* best = nullptr;
  float bestArea = -1;
  for (Button* b : buttons) {
    const float area = b->worldRect().w * b->worldRect().h;
    if (area > bestArea) {
      best = b;
      bestArea = area;
    }
  }
  return best;
}

/// The button nearest `from` in `direction` (a unit axis), the distance across counting double;
/// only buttons within 45 degrees of that way count. Nullptr when none does.
Button* nearestToward(const std::vector<Button*>& buttons, const Button& from, glm::vec2 direction) {
  const glm::vec2 origin = from.worldRect().center();
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : buttons) {
    if (b == &from) continue;
    const glm::vec2 d = b->worldRect().center() - origin;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1.f) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    if (across > along) continue;
    const float score = along + 2 * across;
    if (score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

ImageDef ringShape(const char* name, const Color& color, float width, float inset) {
  ImageDef def;
  def.widget = WidgetDef{.name = name, .rect = RectDef::stretch(inset, inset, inset, inset), .color = Color{0, 0, 0, 0}};
  def.style.outlineColor = color;
  def.style.outlineWidth = width;
  def.raycastTarget = false;
  return def;
}

}  // namespace

std::vector<Button*> focusableButtons(Canvas& canvas) {
  canvas.update();
  std::vector<Button*> shown;
  collectShown(canvas.root(), shown);
  std::erase_if(shown, [&canvas](const Button* b) { return !hitAtCentre(canvas, *b); });
  sortReadingOrder(shown);
  return shown;
}

FocusRing::FocusRing(Canvas& canvas, FocusRingLook look) : canvas_(canvas), look_(look) {}

FocusRing::~FocusRing() {
  if (Widget* w = widget_.get()) canvas_.root().destroyChild(*w);
}

Button* FocusRing::focused() const { return static_cast<Button*>(focused_.get()); }

bool FocusRing::show() {
  if (shown()) return true;
  update(true);
  if (!shown()) focus(largest(focusableButtons(canvas_)));
  placeWidget();
  return shown();
}

bool FocusRing::move(FocusMove move) {
  if (!shown()) return show();
  update(true);
  Button* from = focused();
  if (!from) return show();
  const std::vector<Button*> buttons = focusableButtons(canvas_);
  const auto at = std::find(buttons.begin(), buttons.end(), from);
  if (at == buttons.end()) {
    focus(largest(buttons));
    placeWidget();
    return shown();
  }
  const auto index = static_cast<std::size_t>(at - buttons.begin());
  const std::size_t n = buttons.size();
  Button* to = nullptr;
  switch (move) {
    case FocusMove::Next: to = buttons[(index + 1) % n]; break;
    case FocusMove::Previous: to = buttons[(index + n - 1) % n]; break;
    case FocusMove::Up: to = nearestToward(buttons, *from, {0, -1}); break;
    case FocusMove::Down: to = nearestToward(buttons, *from, {0, 1}); break;
    case FocusMove::Left: to = nearestToward(buttons, *from, {-1, 0}); break;
    case FocusMove::Right: to = nearestToward(buttons, *from, {1, 0}); break;
  }
  if (to) focus(to);
  placeWidget();
  return true;
}

bool FocusRing::press() {
  if (!shown()) return false;
  update(true);
  Button* button = focused();
  return button && button->press();
}

void FocusRing::hide() {
  focus(nullptr);
  covered_.clear();
  placeWidget();
}

void FocusRing::update(bool keepShown) {
  Button* button = focused();
  if (!button) return;
  canvas_.update();
  if (button->activeInHierarchy() && isVisible(*button) && button->interactable()) {
    if (reachable(*button)) {
      placeWidget();
      return;
    }
    // Covered, not gone: it gets the ring back once uncovered. A few levels of windows are plenty.
    covered_.push_back(focused_);
    if (covered_.size() > kRemembered) covered_.erase(covered_.begin());
  }
  focus(nullptr);
  while (!covered_.empty() && !focused()) {
    Button* back = static_cast<Button*>(covered_.back().get());
    if (!back || !back->activeInHierarchy() || !isVisible(*back) || !back->interactable()) {
      covered_.pop_back();
      continue;
    }
    if (!reachable(*back)) break;
    covered_.pop_back();
    focus(back);
  }
  if (!focused() && keepShown) focus(largest(focusableButtons(canvas_)));
  placeWidget();
}

void FocusRing::focus(Button* button) { focused_ = button ? button->ref() : WidgetRef{}; }

bool FocusRing::reachable(const Button& button) const { return hitAtCentre(canvas_, button); }

Widget& FocusRing::widget() {
  Group& root = canvas_.root();
  Widget* w = widget_.get();
  // Drawn last, over whatever was added to the canvas since it was made.
  if (w && root.children().back().get() != w) {
    root.destroyChild(*w);
    w = nullptr;
  }
  if (!w) {
    // Two shapes: the dark edges as one wide outline, the band over its middle.
    const float e = look_.edgeWidth;
    Image& outer = root.add<Image>(ringShape(kWidgetName, look_.edge, 2 * e + look_.width, 0));
    outer.rect() = RectDef::at(Anchor::TopLeft, {0, 0}, {0, 0});
    Image& band = outer.add<Image>(ringShape("FocusRingBand", look_.color, look_.width, e));
    widget_ = outer.ref();
    band_ = band.ref();
    w = &outer;
  }
  return *w;
}

void FocusRing::placeWidget() {
  Button* button = focused();
  if (!button) {
    // Gone from the tree, so the canvas costs what it did before the ring was ever shown.
    if (Widget* w = widget_.get()) canvas_.root().destroyChild(*w);
    return;
  }
  Widget& ring = widget();
  // A window fading in or out takes the ring with it.
  ring.setAlpha(button->worldAlpha());
  // Whole pixels, and sizes in steps of four: a breathing button then makes a few ring shapes
  // that the shape cache keeps, not a new one every frame.
  const float unit = canvas_.scaleFactor();
  const Rect& r = button->worldRect();
  const glm::vec2 centre = glm::round(r.center() * unit);
  const glm::vec2 half = glm::ceil((r.size() * 0.5f + look_.gap) * unit / 2.f) * 2.f;
  ring.rect().offset = (centre - half) / unit;
  ring.rect().size = 2.f * half / unit;
  // The ring follows the button's corners, a gap further out, in the same steps as its size.
  const float corner = (button->style().cornerRadius * button->worldScale().x + look_.gap) * unit;
  const float radius = std::min(std::ceil(corner / 2.f) * 2.f, std::min(half.x, half.y)) / unit;
  static_cast<Image&>(ring).style().cornerRadius = radius;
  if (auto* band = static_cast<Image*>(band_.get())) band->style().cornerRadius = std::max(0.f, radius - look_.edgeWidth);
}

}  // namespace vt::ui
