// Tap to ball: from a press event to the first presented frame that shows the shot ball moving,
// in the window with vsync (the software renderer and 60 paced frames a second where there is
// none). The press lands at a different point between two frames each time, as a finger does.
// Goal: within two frames at 60 Hz (33.3 ms). Needs a display (run under Xvfb:
// `Xvfb :99 & DISPLAY=:99 ./bench_latency`).
#include "app/game_session.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "screens/game_over_ui.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// A left-button press and release at window pixel `p`, as the player's mouse makes them.
void pushPress(const vt::Window& window, glm::vec2 p) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = window.id();
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = SDL_PRESSED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(p.x);
  event.button.y = static_cast<Sint32>(p.y);
  SDL_PushEvent(&event);
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

void BM_TapToMovingBall(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  vt::log::setStdoutEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-latency";
  std::filesystem::remove_all(dataDir);
  vt::app::RunOptions options;
  options.dataDir = dataDir;
  options.assetDir = VT_ASSET_DIR;
  options.level = 5;  // long queue: there is always a ball to shoot
  vt::Window window(vt::WindowDef{});
  vt::app::GameSession session(options, window.drawableSize());
  vt::WindowLoopHooks hooks;
  hooks.press = session.pressHandlers();
  hooks.resized = [&session](glm::ivec2 size) { session.resize(size); };
  hooks.draw = [&session](SDL_Renderer* renderer, glm::ivec2 size) { session.view().draw(renderer, size); };
  vt::WindowLoop loop(window, session.application(), hooks);
  vt::GameManager& game = session.world().game();
  // Frames paced to 60 a second as the window's own loop paces them where vsync does not.
  vt::FramePacer pacer(60);
  const auto start = Clock::now();
  const auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  const auto sleep = [](double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };
  const auto frame = [&] { loop.step(1.0 / 60); };
  // Runs one frame and returns how long the pacer waits after it.
  const auto pacedFrame = [&] {
    frame();
    return pacer.waitAfterFrame(now());
  };
  // On the field, clear of the HUD and of the right tenth where taps never shoot.
  const glm::vec2 size = window.windowSize();
  const glm::vec2 spot{0.4f * size.x, 0.45f * size.y};

  std::vector<double> millis, frames;
  int iteration = 0;
  const vt::InputTouch& gate = session.world().touch();
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh level whenever the queue runs low or the last shot lost it; then half a second for
    // the flying balls to land and shots to open.
    for (int i = 0; i < 30 || !game.canShoot || game.isGameOver || gate.BLOCK_INPUT; ++i) {
      // Past the main screen at the start, and past the result screen after a lost shot.
      if (vt::GameOverUI* result = vt::GameOverUI::Instance; result && result->gameOverUI.get()->activeSelf()) {
        result->RePlay();
      } else if (gate.BLOCK_INPUT && session.canvas()) {
        session.canvas()->click("GameStart");
      }
      if (!gate.BLOCK_INPUT && (game.isGameOver || game.BallsList.size() < 2)) {
        game.StartMatch({.level = 5, .lateTapAreas = {}});
        i = 0;
      }
      sleep(pacedFrame());
    }
    vt::DotManager* ball = game.BallsList.front().get();
    const vt::GameObject& shot = ball->gameObject();
    const float restY = shot.position().y;
    // The press lands somewhere in the wait between two frames, a different place each time.
    const double wait = pacedFrame();
    const double share = static_cast<double>((iteration++ * 7) % 40) / 40.0;
    sleep(share * wait);
    state.ResumeTiming();

    const auto pressed = Clock::now();
    pushPress(window, spot);
    sleep((1.0 - share) * wait);
    int presented = 0;
    // The frame the press is read in shoots; the ball shows moving once a physics step has moved it.
    while (presented < 10) {
      const double after = pacedFrame();
      ++presented;
      if (shot.position().y > restY + 1e-3f) break;
      sleep(after);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
    state.SetIterationTime(ms / 1000.0);
    millis.push_back(ms);
    frames.push_back(presented);
  }
  session.view().releaseTarget(window.renderer());
  std::filesystem::remove_all(dataDir);
  vt::log::setStdoutEnabled(true);
  state.counters["tap_to_ball_ms"] = median(millis);
  // The worst may be a single stall of the machine; the 90th percentile says how often a tap is late.
  std::sort(millis.begin(), millis.end());
  state.counters["p90_ms"] = millis.empty() ? 0.0 : millis[millis.size() * 9 / 10];
  state.counters["worst_ms"] = millis.empty() ? 0.0 : millis.back();
  state.counters["frames"] = median(frames);
  state.counters["goal_ms"] = 2000.0 / 60.0;
}
BENCHMARK(BM_TapToMovingBall)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
