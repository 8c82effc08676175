#include "app/window_start.hpp"

#include "platform/base/background.hpp"
#include "platform/engine/compose_table.hpp"

#include <future>
#include <optional>

namespace vt::app {

WindowStart startWindowed(const RunOptions& options, const WindowDef& def) {
  const glm::ivec2 launchSize = def.size;
  // The window opens without X's compose table (see compose_table.hpp). The environment changes
  // only where no other thread reads it: before the game's builder starts, and once it is done
  // (the workers still busy then paint pictures and read sounds, and read none).
  std::optional<ComposeTableSkipped> compose(std::in_place);
  std::future<std::unique_ptr<GameSession>> building =
      startBackground([&options, launchSize] { return std::make_unique<GameSession>(options, launchSize); });
  WindowStart start;
  try {
    start.window = std::make_unique<Window>(def);
  } catch (...) {
    // The game being built must not outlive what it reads.
    if (building.valid()) building.wait();
    throw;
  }
  start.session = building.get();
  compose.reset();
  const glm::ivec2 drawable = start.window->drawableSize();
  if (drawable != start.session->size()) start.session->resize(drawable);
  return start;
}

}  // namespace vt::app
