#include "core/match/late_taps.hpp"

#include "platform/ui/button.hpp"

namespace vt {
namespace {

ui::Widget& rootOf(ui::Widget& w) {
  ui::Widget* root = &w;
  while (root->parent()) root = root->parent();
  return *root;
}

void collect(const ui::Widget& w, const ui::Rect& canvas, std::vector<ui::Rect>& out) {
  for (const auto& child : w.children()) {
    // A hidden widget hides its whole branch, so nothing below it is collected.
    if (!child->activeSelf()) continue;
    if (dynamic_cast<const ui::Button*>(child.get())) {
      const ui::Rect& r = child->worldRect();
      // On a canvas 1000 wide starting at 0, a button at x 250 and 500 wide gives 0.25 and 0.5.
      out.push_back({(r.x - canvas.x) / canvas.w, (r.y - canvas.y) / canvas.h, r.w / canvas.w, r.h / canvas.h});
    }
    collect(*child, canvas, out);
  }
}

}  // namespace

std::vector<ui::Rect> ButtonAreas(ui::Widget& screen) {
  std::vector<ui::Rect> out;
  ui::Widget& root = rootOf(screen);
  // The root spans the canvas, so its last size is the canvas's.
  root.layout(ui::LayoutFrame{{0, 0}, {1, 1}, root.localSize(), 1});
  const ui::Rect& canvas = root.worldRect();
  if (canvas.w <= 0 || canvas.h <= 0) return out;
  collect(screen, canvas, out);
  return out;
}

}  // namespace vt
