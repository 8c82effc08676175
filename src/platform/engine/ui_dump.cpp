/*
 * Turns the widgets that ui::shownWidgets finds on a canvas into JSON text, one object a line. The
 * file overload opens the target and passes its stream to the stream overload, which formats each
 * widget through uiDumpLine. Success is judged from the stream's state once everything has been
 * written.
 */
#include "platform/engine/ui_dump.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "platform/base/log.hpp"
#include "platform/services/json_text.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"

namespace vt {
namespace {

// Hundredths of a pixel are plenty, and keep the lines short.
std::string pixels(float value, float perUnit) {
  // For example, 101 canvas pixels at 3 per unit are 33.666…, which rounds to 3367 hundredths and
  // gives 33.67.
  return services::JsonNumber(std::round(static_cast<double>(value / perUnit) * 100.0) / 100.0);
}

}  // namespace

std::string uiDumpLine(const ui::ShownWidget& shown, float pixelsPerWindowUnit) {
  const ui::Widget& w = *shown.widget;
  // A factor of zero or below would divide by zero or flip signs, so it counts as 1.
  const float s = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
  // The kind is checked first because the unchecked cast is valid only for a Label.
  const std::string text = w.kind() == ui::WidgetKind::Label ? static_cast<const ui::Label&>(w).text() : std::string();
  return fmt::format(R"({{"name":{},"kind":{},"rect":[{},{},{},{}],"text":{},"pressable":{},"click":{}}})",
                     services::JsonString(w.name()), services::JsonString(ui::kindName(w.kind())),
                     pixels(shown.rect.x, s), pixels(shown.rect.y, s), pixels(shown.rect.w, s), pixels(shown.rect.h, s),
                     services::JsonString(text), shown.pressable ? "true" : "false", services::JsonString(shown.click));
}

void writeUiDump(ui::Canvas& canvas, std::ostream& out, float pixelsPerWindowUnit) {
  for (const ui::ShownWidget& shown : ui::shownWidgets(canvas)) out << uiDumpLine(shown, pixelsPerWindowUnit) << '\n';
}

bool writeUiDump(ui::Canvas& canvas, const std::filesystem::path& file, float pixelsPerWindowUnit) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) writeUiDump(canvas, out, pixelsPerWindowUnit);
  // Flushing pushes out buffered text, so a write that fails late still shows in the check below.
  // A failed open ends up there too.
  out.flush();
  if (!out) {
    log::warn("ui: \"{}\" not written", file.string());
    return false;
  }
  log::info("ui: {}", file.string());
  return true;
}

}  // namespace vt
