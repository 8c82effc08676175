#pragma once
// The `ui FILE` script command: every shown widget of the canvas, one JSON object a line, so
// testers and scripted checks can see the UI without pixels:
//
//   {"name":"GameStart","kind":"button","rect":[100,660,340,110],"text":"","pressable":true,"click":"GameStart",
//    "covered":false,"takes_input":true}
//
// "rect" is [x, y, w, h] in window pixels from the top left; "text" is a label's text (empty for
// other kinds); "pressable", "click", "covered" and "takes_input" are as in
// platform/ui/shown_widgets.hpp. After the widgets, one line per layer (a screen, a window, the
// video: a child of the canvas root) with widgets that take taps, so a tap there reaches no match:
//
//   {"layer":"VideoOverlay","rect":[0,0,540,960],"takes_input":["VideoOverlay","VideoShowcase"]}
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/ui/shown_widgets.hpp"

namespace vt {

namespace ui {
class Canvas;
}

/// One widget as its JSON line (without the line break). Canvas pixels are divided by
/// `pixelsPerWindowUnit` (above 1 on a HiDPI screen).
std::string uiDumpLine(const ui::ShownWidget& shown, float pixelsPerWindowUnit = 1);

/// Writes every shown widget of `canvas`, one line each, in drawing order, then the layers.
void writeUiDump(ui::Canvas& canvas, std::ostream& out, float pixelsPerWindowUnit = 1);

/// writeUiDump() into `file`; false (and a log line) when it cannot be written.
bool writeUiDump(ui::Canvas& canvas, const std::filesystem::path& file, float pixelsPerWindowUnit = 1);

}  // namespace vt
