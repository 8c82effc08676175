#include "app/window_start.hpp"

#include "platform/base/background.hpp"

#include <future>

namespace vt::app {

WindowStart startWindowed(const RunOptions& options, const WindowDef& def) {
  const glm::ivec2 launchSize = def.size;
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
  const glm::ivec2 drawable = start.window->drawableSize();
  if (drawable != start.session->size()) start.session->resize(drawable);
  return start;
}

}  // namespace vt::app
