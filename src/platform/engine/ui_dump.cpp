#include "platform/engine/ui_dump.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <vector>
#include <fstream>

#include "platform/base/log.hpp"
#include "platform/services/json_text.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/cover.hpp"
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
  const float s = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
  const std::string text = w.kind() == ui::WidgetKind::Label ? static_cast<const ui::Label&>(w).text() : std::string();
  return fmt::format(
      R"({{"name":{},"kind":{},"rect":[{},{},{},{}],"text":{},"pressable":{},"click":{},"covered":{},"takes_input":{}}})",
      services::JsonString(w.name()), services::JsonString(ui::kindName(w.kind())), pixels(shown.rect.x, s),
      pixels(shown.rect.y, s), pixels(shown.rect.w, s), pixels(shown.rect.h, s), services::JsonString(text),
      shown.pressable ? "true" : "false", services::JsonString(shown.click), shown.covered ? "true" : "false",
      shown.takesInput ? "true" : "false");
}

void writeUiDump(ui::Canvas& canvas, std::ostream& out, float pixelsPerWindowUnit) {
  const std::vector<ui::ShownWidget> shown = ui::shownWidgets(canvas);
  for (const ui::ShownWidget& entry : shown) out << uiDumpLine(entry, pixelsPerWindowUnit) << '\n';
  // Drawing order keeps each layer's widgets together, its root first.
  const float s = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
  for (std::size_t i = 0; i < shown.size();) {
    const ui::Widget& layer = ui::layerOf(*shown[i].widget);
    std::vector<std::string> takers;
    std::size_t j = i;
    for (; j < shown.size() && &ui::layerOf(*shown[j].widget) == &layer; ++j) {
      if (shown[j].takesInput) takers.push_back(services::JsonString(shown[j].widget->name()));
    }
    if (!takers.empty()) {
      const ui::Rect r = canvas.toPixels(layer.worldRect());
      out << fmt::format(R"({{"layer":{},"rect":[{},{},{},{}],"takes_input":[{}]}})", services::JsonString(layer.name()),
                         pixels(r.x, s), pixels(r.y, s), pixels(r.w, s), pixels(r.h, s), fmt::join(takers, ","))
          << '\n';
    }
    i = j;
  }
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
