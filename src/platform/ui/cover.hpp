#pragma once
// What a tap would meet: the part of a widget that a tap reaches, and what lies over the rest.
//
// A point of a widget is covered when the widget that takes a tap there is drawn later and is
// not one of its own: a window's backdrop over a button, the video over everything. Points are
// probed on a grid over the widget's part inside the canvas.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/widget.hpp"

namespace vt::ui {

class Button;
class Canvas;

/// Where a tap presses `button` (canvas pixels): the middle of the points it reaches, or the
/// reached point nearest that middle; nothing when no point of it can be reached. Uses the
/// last layout pass.
std::optional<glm::vec2> reachablePoint(Canvas& canvas, const Button& button);

/// Whether every probed point of `widget` is covered (a button: no tap reaches it). A widget
/// outside the canvas counts as covered. Uses the last layout pass.
bool isCovered(Canvas& canvas, const Widget& widget);

/// The widget that takes a tap at the middle of `widget`'s part on the canvas when that is not
/// `widget` or one of its own, else nullptr. Uses the last layout pass.
const Widget* coverOf(Canvas& canvas, const Widget& widget);

/// The child of the canvas root that `widget` lies under (a screen, a window, the video), or
/// `widget` itself when it is one.
const Widget& layerOf(const Widget& widget);

/// Where `click NAME` taps: the reachable point of the shown button the name finds (see
/// shown_widgets.hpp), or why there is none.
struct ClickAim {
  /// Canvas pixels; empty when nothing is to be pressed.
  std::optional<glm::vec2> point;
  /// The button is there but something lies over all of it: a script that asked for it fails.
  bool covered = false;
  /// Why nothing is pressed: the names shown, or what covers the button.
  std::string problem;
};

/// Lays the canvas out and aims at the button `name` finds.
ClickAim aimClick(Canvas& canvas, std::string_view name);

}  // namespace vt::ui
