#include "platform/ui/cover.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/shown_widgets.hpp"

namespace vt::ui {
namespace {

// Fine enough to find the uncovered corner of a button under a window's edge.
constexpr int kProbes = 9;

bool isOwn(const Widget& widget, const Widget* hit) {
  for (const Widget* w = hit; w; w = w->parent()) {
    if (w == &widget) return true;
  }
  return false;
}

// Whether `a` is drawn after `b`: later in the walk of the tree, parents first.
bool drawnAfter(const Widget& a, const Widget& b) {
  std::vector<const Widget*> pathA, pathB;
  for (const Widget* w = &a; w; w = w->parent()) pathA.push_back(w);
  for (const Widget* w = &b; w; w = w->parent()) pathB.push_back(w);
  std::reverse(pathA.begin(), pathA.end());
  std::reverse(pathB.begin(), pathB.end());
  std::size_t i = 0;
  while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
  if (i == pathA.size()) return false;  // `a` holds `b`
  if (i == pathB.size()) return true;   // `a` lies inside `b`
  if (i == 0) return false;             // different trees
  for (const auto& child : pathA[i - 1]->children()) {
    if (child.get() == pathA[i]) return false;
    if (child.get() == pathB[i]) return true;
  }
  return false;
}

// The widget's rect in pixels, cut to the canvas.
Rect onCanvas(Canvas& canvas, const Widget& widget) {
  const Rect r = canvas.toPixels(widget.worldRect());
  const glm::vec2 screen(canvas.screenSize());
  const float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
  const float x1 = std::min(r.x + r.w, screen.x), y1 = std::min(r.y + r.h, screen.y);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::vector<glm::vec2> probes(const Rect& r) {
  std::vector<glm::vec2> out;
  if (r.w <= 0 || r.h <= 0) return out;
  for (int j = 0; j < kProbes; ++j) {
    for (int i = 0; i < kProbes; ++i) {
      out.push_back({r.x + r.w * (static_cast<float>(i) + 0.5f) / kProbes, r.y + r.h * (static_cast<float>(j) + 0.5f) / kProbes});
    }
  }
  return out;
}

// The button a tap at `pixel` lands on, whether or not it can be pressed now.
const Widget* buttonHit(Canvas& canvas, glm::vec2 pixel) {
  for (const Widget* w = canvas.widgetAt(pixel, false); w; w = w->parent()) {
    if (isButton(*w)) return w;
  }
  return nullptr;
}

bool coveredAt(Canvas& canvas, const Widget& widget, glm::vec2 pixel) {
  const Widget* hit = canvas.widgetAt(pixel, false);
  return hit && !isOwn(widget, hit) && drawnAfter(*hit, widget);
}

}  // namespace

std::optional<glm::vec2> reachablePoint(Canvas& canvas, const Button& button) {
  std::vector<glm::vec2> reached;
  for (const glm::vec2 p : probes(onCanvas(canvas, button))) {
    if (buttonHit(canvas, p) == &button) reached.push_back(p);
  }
  if (reached.empty()) return std::nullopt;
  glm::vec2 middle(0.f);
  for (const glm::vec2 p : reached) middle += p;
  middle /= static_cast<float>(reached.size());
  if (buttonHit(canvas, middle) == &button) return middle;
  const auto distance = [middle](glm::vec2 p) { return (p.x - middle.x) * (p.x - middle.x) + (p.y - middle.y) * (p.y - middle.y); };
  return *std::min_element(reached.begin(), reached.end(), [&](glm::vec2 a, glm::vec2 b) { return distance(a) < distance(b); });
}

bool isCovered(Canvas& canvas, const Widget& widget) {
  if (isButton(widget)) return !reachablePoint(canvas, static_cast<const Button&>(widget));
  const std::vector<glm::vec2> points = probes(onCanvas(canvas, widget));
  return std::all_of(points.begin(), points.end(), [&](glm::vec2 p) { return coveredAt(canvas, widget, p); });
}

const Widget* coverOf(Canvas& canvas, const Widget& widget) {
  const Widget* hit = canvas.widgetAt(onCanvas(canvas, widget).center(), false);
  return hit && !isOwn(widget, hit) ? hit : nullptr;
}

const Widget& layerOf(const Widget& widget) {
  const Widget* w = &widget;
  while (w->parent() && w->parent()->parent()) w = w->parent();
  return *w;
}

ClickAim aimClick(Canvas& canvas, std::string_view name) {
  const ButtonLookup found = findShownButton(canvas, name);
  if (!found.button) return {.point = std::nullopt, .covered = false, .problem = found.problem};
  if (auto point = reachablePoint(canvas, *found.button)) return {.point = point, .covered = false, .problem = {}};
  const Widget* cover = coverOf(canvas, *found.button);
  if (!cover) {
    return {.point = std::nullopt, .covered = true, .problem = fmt::format("click: \"{}\" lies outside the screen", name)};
  }
  const Widget& layer = layerOf(*cover);
  return {.point = std::nullopt,
          .covered = true,
          .problem = &layer == cover ? fmt::format("click: \"{}\" is covered by {}", name, cover->name())
                                     : fmt::format("click: \"{}\" is covered by {} of {}", name, cover->name(), layer.name())};
}

}  // namespace vt::ui
