#pragma once
// What the canvas shows, as scripts and tests see it without pixels: every shown widget with its
// place on the screen, and the names `click` knows the shown buttons by.
//
// Shown: active in hierarchy under the canvas root, not faded out, and with an area.
// A shown button's click name is its own name (the operation it calls) when no other shown
// button has that name, else "Class.Operation": Class is an ancestor's name that only one of
// them lies under, looked for from the root down (windows' roots are named after their manager
// class, so that is the name found first). Where no one name does it, a path of ancestors' names
// from the root down does ("LevelGift.Panel.UIHide").
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.hpp"
#include "platform/ui/widget.hpp"

namespace vt::ui {

class Button;
class Canvas;

/// A short lower-case name of the kind: "group", "label", "image", "progress", "button", "cell",
/// "layout", "model_view".
std::string_view kindName(WidgetKind kind);

struct ShownWidget {
  /// The widget; valid until the tree changes.
  const Widget* widget = nullptr;
  /// Its rect in canvas pixels (origin top left, the canvas scale applied).
  Rect rect{};
  /// A button that `click` would press now: shown, interactable and not covered.
  bool pressable = false;
  /// Nothing of it can be reached by a tap: something drawn over it takes every tap (see cover.hpp).
  bool covered = false;
  /// A tap on it stops here (an image, a button, a window's backdrop): it does not reach the match.
  bool takesInput = false;
  /// The name `click` finds this button by; empty for other widgets and for a button that no
  /// name tells apart from another.
  std::string click;
};

/// The shown widgets in drawing order (parents before their children); lays the canvas out first.
std::vector<ShownWidget> shownWidgets(Canvas& canvas);

/// What a click name finds among the shown buttons.
struct ButtonLookup {
  /// The one shown, interactable button the name stands for, or nullptr.
  Button* button = nullptr;
  /// Empty when found; otherwise why not, with the click names that are shown.
  std::string problem;
};

/// Looks `name` up as `click` does: a shown button's name, or "Class.Operation" (or a longer
/// path of ancestors' names, each under the one before). A name that fits no shown button, or
/// several, finds nothing; so does one whose button is not interactable.
ButtonLookup findShownButton(Canvas& canvas, std::string_view name);

}  // namespace vt::ui
