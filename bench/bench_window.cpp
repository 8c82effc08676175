// Cold start in a window: from nothing to the first presented main-screen frame, against an
// empty SDL2 program that opens a window and presents one frame, measured in the same run.
// Needs a display (run under Xvfb: `Xvfb :99 & DISPLAY=:99 ./bench_window`).
#include "app/game_session.hpp"
#include "app/window_start.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// The least a windowed SDL2 program does before the player sees something.
double emptyProgramMillis() {
  const auto start = Clock::now();
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double ms = millisSince(start);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ms;
}

struct GameStart {
  /// From nothing to the first presented frame.
  double total;
  /// Of which: the window open and the game built beside it.
  double opened;
};

// The game's launch on a fresh save, up to its first presented frame.
GameStart gameStartMillis(const std::filesystem::path& dataDir) {
  const auto start = Clock::now();
  vt::app::RunOptions options;
  options.dataDir = dataDir;
  options.assetDir = VT_ASSET_DIR;
  // As the game's own launch does: the game built while the window opens.
  vt::app::WindowStart started = vt::app::startWindowed(options, vt::WindowDef{});
  vt::Window& window = *started.window;
  vt::app::GameSession& session = *started.session;
  vt::WindowLoopHooks hooks;
  hooks.resized = [&session](glm::ivec2 size) { session.resize(size); };
  hooks.draw = [&session](SDL_Renderer* renderer, glm::ivec2 size) { session.view().draw(renderer, size); };
  const double opened = millisSince(start);
  vt::WindowLoop loop(window, session.application(), hooks);
  loop.step(1.0 / 60);
  const double ms = millisSince(start);
  session.view().releaseTarget(window.renderer());
  return {ms, opened};
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  vt::log::setStdoutEnabled(false);
  const auto root = std::filesystem::temp_directory_path() / "voltrane-bench-window";
  std::vector<double> game, opened, empty;
  int run = 0;
  for (auto _ : state) {
    const auto dataDir = root / std::to_string(run++);
    std::filesystem::remove_all(dataDir);
    empty.push_back(emptyProgramMillis());
    const GameStart started = gameStartMillis(dataDir);
    game.push_back(started.total);
    opened.push_back(started.opened);
    state.SetIterationTime(game.back() / 1000.0);
  }
  std::filesystem::remove_all(root);
  vt::log::setStdoutEnabled(true);
  state.counters["game_ms"] = median(game);
  state.counters["opened_ms"] = median(opened);
  state.counters["empty_sdl_ms"] = median(empty);
  state.counters["ratio"] = median(empty) > 0 ? median(game) / median(empty) : 0.0;
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
