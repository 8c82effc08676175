#include "platform/ui/shown_widgets.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/cover.hpp"
#include "platform/ui/label.hpp"

namespace vt::ui {
namespace {

void collect(Widget& widget, std::vector<Widget*>& out) {
  // An inactive widget drops its whole subtree, while an active one that is not visible is left
  // out alone and its children are still visited.
  if (!widget.activeSelf()) return;
  if (isVisible(widget)) out.push_back(&widget);
  for (auto& child : widget.children()) collect(*child, out);
}

/// The shown widgets under the canvas root, the root itself left out.
std::vector<Widget*> shownUnder(Canvas& canvas) {
  canvas.update();
  std::vector<Widget*> out;
  for (auto& child : canvas.root().children()) collect(*child, out);
  return out;
}

std::vector<Button*> buttonsOf(const std::vector<Widget*>& shown) {
  std::vector<Button*> out;
  for (Widget* w : shown) {
    if (isButton(*w)) out.push_back(static_cast<Button*>(w));
  }
  return out;
}

/// Ancestors between the canvas root and `w`, the one nearest the root first.
std::vector<const Widget*> ancestorsOf(const Widget& w) {
  std::vector<const Widget*> out;
  // A widget without a parent is the root, so the walk stops before adding it.
  for (const Widget* p = w.parent(); p && p->parent(); p = p->parent()) out.push_back(p);
  std::reverse(out.begin(), out.end());
  return out;
}

/// Whether `path` names ancestors of `w`, each one under the one before it.
bool under(const Widget& w, const std::vector<std::string_view>& path) {
  // Names must match in order but may skip levels: the path A, C fits ancestors A, B, C. An empty
  // path fits every widget.
  std::size_t next = 0;
  for (const Widget* a : ancestorsOf(w)) {
    if (next < path.size() && a->name() == path[next]) ++next;
  }
  return next == path.size();
}

std::vector<const Button*> matching(const std::vector<const Button*>& buttons, const std::vector<std::string_view>& path) {
  std::vector<const Button*> out;
  for (const Button* b : buttons) {
    if (under(*b, path)) out.push_back(b);
  }
  return out;
}

std::string joined(const std::vector<std::string_view>& path, const std::string& name) {
  std::string out;
  for (std::string_view part : path) (out += part) += '.';
  return out + name;
}

// The button must itself be in `buttons`, since a count of one is taken to mean this button.
std::string clickName(const Button& button, const std::vector<Button*>& buttons) {
  std::vector<const Button*> same;
  for (const Button* b : buttons) {
    if (b->name() == button.name()) same.push_back(b);
  }
  if (same.size() == 1) return button.name();
  const std::vector<const Widget*> ancestors = ancestorsOf(button);
  // One ancestor's name is enough nearly always: a window root's.
  for (const Widget* a : ancestors) {
    if (!a->name().empty() && matching(same, {a->name()}).size() == 1) return joined({a->name()}, button.name());
  }
  // Else a path of names from the root down, keeping each one that narrows the choice.
  std::vector<std::string_view> path;
  // With buttons X under A.B, A.C and D.B, neither A nor B alone singles out the first; A cuts
  // three to two and is kept, then B leaves one, giving "A.B.X".
  for (const Widget* a : ancestors) {
    if (a->name().empty()) continue;
    path.push_back(a->name());
    const std::size_t left = matching(same, path).size();
    if (left == 1) return joined(path, button.name());
    // The count cannot reach zero, because the path is built from the button's own ancestors in
    // order.
    if (left == same.size()) path.pop_back();
    else same = matching(same, path);
  }
  return {};
}

std::string shownNames(const std::vector<Button*>& buttons) {
  std::vector<std::string> names;
  for (const Button* b : buttons) {
    // Buttons that no path tells apart have an empty name and are left out of the list.
    if (std::string name = clickName(*b, buttons); !name.empty()) names.push_back(std::move(name));
  }
  return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::string_view kindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Group: return "group";
    case WidgetKind::Label: return "label";
    case WidgetKind::Image: return "image";
    case WidgetKind::ProgressBar: return "progress";
    case WidgetKind::Button: return "button";
    case WidgetKind::Cell: return "cell";
    case WidgetKind::Layout: return "layout";
    case WidgetKind::ModelView: return "model_view";
  }
  return "widget";
}

std::vector<ShownWidget> shownWidgets(Canvas& canvas) {
  const std::vector<Widget*> shown = shownUnder(canvas);
  const std::vector<Button*> buttons = buttonsOf(shown);
  std::vector<ShownWidget> out;
  out.reserve(shown.size());
  for (const Widget* w : shown) {
    ShownWidget entry;
    entry.widget = w;
    entry.rect = canvas.toPixels(w->worldRect());
    entry.covered = isCovered(canvas, *w);
    entry.takesInput = w->raycastTarget();
    if (isButton(*w)) {
      const auto& button = static_cast<const Button&>(*w);
      entry.pressable = button.interactable() && !entry.covered;
      entry.click = clickName(button, buttons);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

ButtonLookup findShownButton(Canvas& canvas, std::string_view name) {
  const std::vector<Button*> buttons = buttonsOf(shownUnder(canvas));
  std::vector<Button*> found;
  for (Button* b : buttons) {
    if (b->name() == name) found.push_back(b);
  }
  // Paths are tried only when no button's own name equals the whole text. "LevelGift.Panel.UIHide"
  // splits into the operation "UIHide" and the path LevelGift, Panel.
  if (const auto dot = name.rfind('.'); found.empty() && dot != std::string_view::npos) {
    const std::string_view operation = name.substr(dot + 1);
    std::vector<std::string_view> path;
    for (std::string_view rest = name.substr(0, dot); !rest.empty();) {
      const auto cut = rest.find('.');
      path.push_back(rest.substr(0, cut));
      // Without this check, npos + 1 would wrap to 0 and the last part would repeat forever.
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    for (Button* b : buttons) {
      if (b->name() == operation && under(*b, path)) found.push_back(b);
    }
  }
  if (found.empty()) return {.problem = fmt::format("click: no visible button \"{}\"; shown: {}", name, shownNames(buttons))};
  if (found.size() > 1) {
    return {.problem = fmt::format("click: \"{}\" is {} shown buttons; shown: {}", name, found.size(), shownNames(buttons))};
  }
  // Tested after the count, so two matches stay ambiguous even if just one can be pressed.
  if (!found.front()->interactable()) return {.problem = fmt::format("click: \"{}\" is shown but cannot be pressed now", name)};
  return {.button = found.front(), .problem = {}};
}

}  // namespace vt::ui
