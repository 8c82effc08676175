#include "app/window_command.hpp"

#include "app/game_session.hpp"
#include "core/match/match_world.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/ui/canvas.hpp"

namespace vt::app {

int runWindow(const RunOptions& options) {
  const auto [w, h] = parseWindowSize(options.size);
  WindowDef windowDef;
  windowDef.size = {w, h};
  windowDef.fullscreen = options.fullscreen;
  Window window(windowDef);

  GameSession session(options, window.drawableSize());

  WindowLoopHooks hooks;
  hooks.pressed = [&session](glm::vec2 p) {
    if (auto* canvas = session.canvas()) canvas->pointerDown(p);
  };
  hooks.released = [&session](glm::vec2 p) {
    if (auto* canvas = session.canvas()) canvas->pointerUp(p);
  };
  hooks.resized = [&session](glm::ivec2 size) { session.resize(size); };
  hooks.draw = [&session](SDL_Renderer* renderer, glm::ivec2 size) { session.view().draw(renderer, size); };
  WindowLoop loop(window, session.application(), hooks);
  loop.step(1.0 / 60);
  session.startSound();
  loop.run();
  session.view().releaseTarget(window.renderer());
  return 0;
}

}  // namespace vt::app
