#include "platform/engine/window_placement.hpp"

#include "platform/base/bounded_file.hpp"

#include <toml++/toml.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace vt {
namespace {

// The whole window must lie within the display, and edges may coincide. On a display 1920 wide
// starting at x 1920, a window 540 wide fits at x 3300, as both right edges are 3840, but not at
// 3301.
bool inside(glm::ivec2 origin, glm::ivec2 size, const DisplayArea& display) {
  return origin.x >= display.origin.x && origin.y >= display.origin.y &&
         origin.x + size.x <= display.origin.x + display.size.x && origin.y + size.y <= display.origin.y + display.size.y;
}

bool fitsSomewhere(glm::ivec2 size, const std::vector<DisplayArea>& displays) {
  for (const DisplayArea& display : displays) {
    if (size.x <= display.size.x && size.y <= display.size.y) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path windowPlacementFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // An unset, empty or relative value falls through to HOME.
  if (config != nullptr && *config == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr && *home ? home : ".") / ".config";
  }
  return base / "voltrane" / "window.toml";
}

std::optional<WindowPlacement> readWindowPlacement(const std::filesystem::path& file, std::string* why) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  auto fail = [why](std::string reason) -> std::optional<WindowPlacement> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  const BoundedFile text = readBoundedFile(file);
  if (!text.read()) return fail(text.reason());
  toml::table table;
  try {
    table = toml::parse(text.content, file.string());
  } catch (const toml::parse_error& e) {
    return fail("line " + std::to_string(e.source().begin.line) + ": " + std::string(e.description()));
  }
  WindowPlacement placement;
  const std::optional<std::int64_t> width = table["width"].value<std::int64_t>();
  const std::optional<std::int64_t> height = table["height"].value<std::int64_t>();
  if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
    return fail("width and height are not whole numbers from 1 to 16384");
  }
  placement.size = {static_cast<int>(*width), static_cast<int>(*height)};
  const std::optional<std::int64_t> x = table["x"].value<std::int64_t>();
  const std::optional<std::int64_t> y = table["y"].value<std::int64_t>();
  if (x.has_value() != y.has_value()) return fail("x and y come together or not at all");
  if (x && (std::abs(*x) > 65536 || std::abs(*y) > 65536)) return fail("x and y are beyond any desktop");
  if (x) placement.position = glm::ivec2(static_cast<int>(*x), static_cast<int>(*y));
  if (const toml::node* fullscreen = table.get("fullscreen")) {
    if (!fullscreen->is_boolean()) return fail("fullscreen is not true or false");
    placement.fullscreen = fullscreen->value_or(false);
  }
  return placement;
}

bool writeWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  // Written beside it and renamed over it, so a crash never leaves half a file.
  std::filesystem::path partial = file;
  partial += ".part";
  {
    // The block closes the stream, so its buffer is flushed before the rename.
    std::ofstream out(partial, std::ios::trunc);
    out << "# The game's window as it was last closed.\n";
    out << "width = " << placement.size.x << "\nheight = " << placement.size.y << "\n";
    if (placement.position) out << "x = " << placement.position->x << "\ny = " << placement.position->y << "\n";
    out << "fullscreen = " << (placement.fullscreen ? "true" : "false") << "\n";
    if (!out) return false;
  }
  std::filesystem::rename(partial, file, error);
  return !error;
}

glm::ivec2 frameOrigin(glm::ivec2 inside, FrameBorders borders) { return inside - glm::ivec2(borders.left, borders.top); }

WindowPlacement fitToDisplays(WindowPlacement placement, const std::vector<DisplayArea>& displays,
                              glm::ivec2 fallbackSize) {
  if (displays.empty()) return placement;
  if (!fitsSomewhere(placement.size, displays)) {
    placement.size = fallbackSize;
    placement.position.reset();
  }
  if (placement.position) {
    bool onADisplay = false;
    // A window straddling two displays is inside neither: at x 1700 and 540 wide it ends at 2240,
    // past a first display 1920 wide.
    for (const DisplayArea& display : displays) onADisplay = onADisplay || inside(*placement.position, placement.size, display);
    if (!onADisplay) placement.position.reset();
  }
  return placement;
}

}  // namespace vt
