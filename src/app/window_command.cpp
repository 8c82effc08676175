#include "app/window_command.hpp"

#include "app/game_session.hpp"
#include "app/window_start.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/script.hpp"
#include "platform/engine/ui_dump.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/engine/window_script.hpp"
#include "platform/ui/canvas.hpp"
#include "screens/focus/player_keys.hpp"
#include "screens/game_screens.hpp"

namespace vt::app {

int runWindow(const RunOptions& options) {
  const auto [w, h] = parseWindowSize(options.size);
  // A bad script stops the run before the window opens.
  const std::vector<ScriptCommand> commands = options.script.empty() ? std::vector<ScriptCommand>{} : loadScript(options.script);
  WindowDef windowDef;
  windowDef.size = {w, h};
  windowDef.fullscreen = options.fullscreen;
  // The window comes back as it was left, unless a script drives it: a script needs the same
  // window every run.
  const bool remember = commands.empty();
  const std::filesystem::path placementFile = windowPlacementFile();
  if (remember) {
    std::string why;
    if (const std::optional<WindowPlacement> stored = readWindowPlacement(placementFile, &why)) {
      if (!options.sizeGiven) {
        windowDef.size = stored->size;
        windowDef.position = stored->position;
      }
      windowDef.fullscreen = options.fullscreen || stored->fullscreen;
      windowDef.fallbackSize = glm::ivec2(w, h);
    } else if (!why.empty()) {
      log::warn("window: {} left aside: {}", placementFile.string(), why);
    }
  }
  WindowStart start = startWindowed(options, windowDef);
  Window& window = *start.window;
  GameSession& session = *start.session;

  WindowLoopHooks hooks;
  hooks.pressed = [&session](glm::vec2 p) {
    session.screens().keys().pointerUsed();
    if (auto* canvas = session.canvas()) canvas->pointerDown(p);
  };
  hooks.key = [&session](const KeyPress& key) { session.screens().keys().press(key); };
  hooks.released = [&session](glm::vec2 p) {
    if (auto* canvas = session.canvas()) canvas->pointerUp(p);
  };
  hooks.resized = [&session](glm::ivec2 size) { session.resize(size); };
  hooks.draw = [&session](SDL_Renderer* renderer, glm::ivec2 size) { session.view().draw(renderer, size); };

  WindowScriptHooks scriptHooks;
  scriptHooks.click = [&session](const std::string& name) { return session.click(name); };
  scriptHooks.screenshot = [&session](const std::string& file) { session.screenshot(file, session.size()); };
  scriptHooks.ui = [&session](const std::string& file, float pixelsPerUnit) {
    if (auto* canvas = session.canvas()) writeUiDump(*canvas, std::filesystem::path(file), pixelsPerUnit);
  };
  WindowScript script(window, session.application(), commands, scriptHooks);
  if (!commands.empty()) hooks.beforeFrame = [&script](double seconds) { script.beforeFrame(seconds); };

  WindowLoop loop(window, session.application(), hooks);
  loop.step(1.0 / 60);
  session.startSound();
  loop.openGamepads();
  loop.run();
  if (remember && !writeWindowPlacement(placementFile, window.placement())) {
    log::warn("window: cannot write {}", placementFile.string());
  }
  session.view().releaseTarget(window.renderer());
  return 0;
}

}  // namespace vt::app
