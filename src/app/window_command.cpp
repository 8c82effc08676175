#include "app/window_command.hpp"

#include "app/game_session.hpp"
#include "app/window_start.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/build_target.hpp"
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
#include "app/game_screens.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vt::app {
namespace {

// Everything a window run holds while it plays. In a browser the run outlives the call that
// started it (the page drives the frames), so it lives on the heap rather than on that call's stack.
class WindowRun {
 public:
  explicit WindowRun(const RunOptions& options);
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  WindowLoop& loop() { return *loop_; }
  GameSession& session() { return *start_.session; }
  Window& window() { return *start_.window; }
  /// Script commands that failed to do their part.
  int scriptFailures() const { return script_ ? script_->failures() : 0; }
  /// After the last frame: keeps the window's place and lets go of the drawing target.
  void finish();

 private:
  WindowDef windowDef();
  void connectHooks();

  const RunOptions options_;
  // A bad script stops the run before the window opens.
  const std::vector<ScriptCommand> commands_;
  // The window comes back as it was left, unless a script drives it (a script needs the same
  // window every run) or there is no desktop to keep it for.
  const bool remember_;
  const std::filesystem::path placementFile_;
  WindowStart start_;
  std::unique_ptr<WindowScript> script_;
  std::unique_ptr<WindowLoop> loop_;
};

WindowRun::WindowRun(const RunOptions& options)
    : options_(options),
      commands_(options.script.empty() ? std::vector<ScriptCommand>{} : loadScript(options.script)),
      remember_(commands_.empty() && !kInBrowser),
      placementFile_(windowPlacementFile()),
      start_(startWindowed(options_, windowDef())) {
  connectHooks();
}

WindowDef WindowRun::windowDef() {
  const auto [w, h] = parseWindowSize(options_.size);
  WindowDef def;
  def.size = {w, h};
  def.fullscreen = options_.fullscreen;
  def.renderer = options_.renderer;
  if (!remember_) return def;
  std::string why;
  if (const std::optional<WindowPlacement> stored = readWindowPlacement(placementFile_, &why)) {
    if (!options_.sizeGiven) {
      def.size = stored->size;
      def.position = stored->position;
    }
    def.fullscreen = options_.fullscreen || stored->fullscreen;
    def.fallbackSize = glm::ivec2(w, h);
  } else if (!why.empty()) {
    log::warn("window: {} left aside: {}", placementFile_.string(), why);
  }
  return def;
}

void WindowRun::connectHooks() {
  Window& window = *start_.window;
  GameSession& session = *start_.session;

  WindowLoopHooks hooks;
  hooks.press = session.pressHandlers();
  hooks.key = [&session](const KeyPress& key) { session.screens().keys().press(key); };
  hooks.resized = [&session](glm::ivec2 size) { session.resize(size); };
  hooks.draw = [&session](SDL_Renderer* renderer, glm::ivec2 size) { session.view().draw(renderer, size); };
  hooks.drawPart = [&session](SDL_Renderer* renderer, glm::ivec2 size, const SDL_Rect& part) {
    session.view().draw(renderer, size, &part);
  };
  hooks.change = [&session](SDL_Renderer* renderer, glm::ivec2 size) {
    return session.view().changeSinceDraw(renderer, size);
  };

  WindowScriptHooks scriptHooks;
  scriptHooks.aim = [&session](const std::string& name) { return session.aimClick(name); };
  scriptHooks.screenshot = [&session](const std::string& file) { session.screenshot(file, session.size()); };
  scriptHooks.ui = [&session](const std::string& file, float pixelsPerUnit) {
    if (auto* canvas = session.canvas()) writeUiDump(*canvas, std::filesystem::path(file), pixelsPerUnit);
  };
  script_ = std::make_unique<WindowScript>(window, session.application(), commands_, scriptHooks);
  // The sound players come in on the first frame after their output is found, and the
  // controllers after them (SDL starts one subsystem at a time). A page shows the frame drawn at
  // start only once the next animation frame has run and has no worker to find the output on:
  // there the sound opens with the third frame, not to keep the screen waiting. The skin models
  // are checked from the third frame on, once the first is on screen and the second (which
  // makes the still shapes' pictures) is drawn.
  hooks.beforeFrame = [this, &session, script = commands_.empty() ? nullptr : script_.get(),
                       frames = 0](double seconds) mutable {
    ++frames;
    if (!kInBrowser && frames >= 3) session.checkModels();
    const bool soundMayStart = !kInBrowser || frames >= 3;
    if (soundMayStart && session.startSoundWhenReady()) loop_->openGamepads();
    if (script) script->beforeFrame(seconds);
  };

  // A page has no worker for the check: it reads each model in a frame that drew nothing (most
  // frames of a screen at rest), so a drawn frame never carries a model's parse as well.
  if constexpr (kInBrowser) {
    hooks.afterFrame = [this, &session](bool drawn) {
      if (!drawn && loop_->framesPresented() >= 2) session.checkModels();
    };
  }
  loop_ = std::make_unique<WindowLoop>(window, session.application(), hooks);
  if constexpr (!kInBrowser) session.prepareSound();
  loop_->step(1.0 / 60);
}

void WindowRun::finish() {
  if (remember_ && !writeWindowPlacement(placementFile_, start_.window->placement())) {
    log::warn("window: cannot write {}", placementFile_.string());
  }
  start_.session->view().releaseTarget(start_.window->renderer());
}

// A browser page's run: the page calls the frames from now on, and the run stays for as long as
// the page does.
std::unique_ptr<WindowRun> browserRun;

}  // namespace

int runWindow(const RunOptions& options) {
  if constexpr (kInBrowser) {
    browserRun = std::make_unique<WindowRun>(options);
    browserRun->loop().runInBrowser([] { browserRun->finish(); });
    return 0;
  }
  WindowRun run(options);
  run.loop().run();
  run.finish();
  run.session().endSoundWithProcess();
  if (run.scriptFailures() > 0) {
    log::error("script: {} commands failed", run.scriptFailures());
    return 1;
  }
  return 0;
}

}  // namespace vt::app

#ifdef __EMSCRIPTEN__
extern "C" {

// The script command `ui FILE` for the page's testers: the shown widgets as JSON lines in CSS
// pixels, written to FILE in the page's file system. 0 when there is no screen to dump.
EMSCRIPTEN_KEEPALIVE int voltrane_ui(const char* file) {
  if (!vt::app::browserRun || !file) return 0;
  vt::ui::Canvas* canvas = vt::app::browserRun->session().canvas();
  if (!canvas) return 0;
  const vt::Window& window = vt::app::browserRun->window();
  const float units = static_cast<float>(window.windowSize().x);
  const float scale = units > 0 ? static_cast<float>(window.drawableSize().x) / units : 1.f;
  return vt::writeUiDump(*canvas, std::filesystem::path(file), scale) ? 1 : 0;
}

// The page has written the music files it fetched after the first frame.
EMSCRIPTEN_KEEPALIVE void voltrane_music_arrived() {
  if (vt::app::browserRun) vt::app::browserRun->session().musicArrived();
}

}  // extern "C"
#endif
