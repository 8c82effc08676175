// The whole game frame on the software renderer at 540x960 (logic, physics and drawing), the
// logic and physics alone, and the resident memory over five minutes of scripted play beside
// that of an empty SDL2 window.
#include "app/game_session.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;
// A level with a full ring of six swaying defenders.
constexpr int kLevel = 310;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// The value that 99 in 100 of `values` do not exceed.
double p99(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A headless game at 540x960 on a fresh save, with a player that closes the first hint, shoots
/// four times a second and, half a second after a match ends, presses next or replay.
class PlayedGame {
 public:
  PlayedGame() : dataDir_(std::filesystem::temp_directory_path() / "voltrane-bench-game") {
    std::filesystem::remove_all(dataDir_);
    vt::app::RunOptions options;
    options.headless = true;
    options.level = kLevel;
    options.dataDir = dataDir_;
    options.assetDir = VT_ASSET_DIR;
    session_ = std::make_unique<vt::app::GameSession>(options, kSize);
    // A fresh save opens on the daily reward, and the first hint shows once in a player's life;
    // this player collects the one and closes the other, as anyone does.
    session_->click("on_get_reward");
    session_->click("HideTour");
  }
  ~PlayedGame() {
    session_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  vt::app::GameSession& session() { return *session_; }

  /// Plays one frame.
  void frame() {
    vt::MatchWorld& world = session_->world();
    if (++frames_ % 15 == 0) world.TapToShoot();
    session_->application().frame(kFrame);
    overFrames_ = world.game().isGameOver ? overFrames_ + 1 : 0;
    if (overFrames_ == 30 && !session_->click("PlayNext")) session_->click("RePlay");
    // The result screen's countdown starts the next match by itself if no button was there.
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<vt::app::GameSession> session_;
  long long frames_ = 0;
  int overFrames_ = 0;
};

// One played and drawn frame, apart by screen so that callgrind can tell their costs apart
// (`valgrind --tool=callgrind --dump-after='*playResultFrame*'` gives one count a frame).
[[gnu::noinline]] void playMatchFrame(PlayedGame& game, vt::OffscreenTarget& target) {
  game.frame();
  game.session().view().draw(target.renderer(), kSize);
}
[[gnu::noinline]] void playResultFrame(PlayedGame& game, vt::OffscreenTarget& target) {
  game.frame();
  game.session().view().draw(target.renderer(), kSize);
}

// Frames of the live match (the HUD up, the ring turning, balls in flight) and, apart, frames of
// the result screen between matches.
void BM_FullFrameSoftware540x960(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  PlayedGame game;
  vt::OffscreenTarget target(kSize);
  for (int i = 0; i < 120; ++i) game.frame();
  std::vector<double> match, result;
  for (auto _ : state) {
    const bool live = !game.session().world().game().isGameOver;
    const auto start = Clock::now();
    (live ? playMatchFrame : playResultFrame)(game, target);
    (live ? match : result).push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  game.session().view().releaseTarget(target.renderer());
  vt::log::setStdoutEnabled(true);
  state.counters["match_median_ms"] = median(match);
  state.counters["match_p99_ms"] = p99(match);
  state.counters["match_frames"] = static_cast<double>(match.size());
  state.counters["result_screen_median_ms"] = median(result);
  state.counters["result_screen_p99_ms"] = p99(result);
}
BENCHMARK(BM_FullFrameSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(5.0);
// The same frames in a fixed number, for counting instructions under callgrind, whose slowness
// would leave a timed run with a handful of frames.
BENCHMARK(BM_FullFrameSoftware540x960)->Name("BM_CountedFrames")->Unit(benchmark::kMillisecond)->Iterations(400);

// The game's own part of a frame, logic and physics: alone (effects:0), or with the scene pass
// following effects after it as in every drawn frame (effects:1). Goal: both no dearer than
// bench_match's BM_MatchFrame, about 10 us.
void BM_LogicAndPhysicsFrame(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  PlayedGame game;
  if (state.range(0) == 0) game.session().application().afterFrame = nullptr;
  for (int i = 0; i < 120; ++i) game.frame();
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = Clock::now();
    game.frame();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  vt::log::setStdoutEnabled(true);
  state.counters["median_us"] = median(micros);
}
BENCHMARK(BM_LogicAndPhysicsFrame)->ArgName("effects")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Resident memory in two fresh runs of this program, side by side: five minutes of game time with
// every frame drawn on the software renderer (sampled each minute), and an empty SDL2 program on
// the same renderer: a window (on SDL's dummy video driver, so no display is needed) with the
// software renderer and one frame presented. Each run leaves its figures in a file.
constexpr const char* kProbeVariable = "VT_BENCH_MEMORY_PROBE";
constexpr const char* kProbeOutVariable = "VT_BENCH_MEMORY_OUT";

void emptyWindowProbe(std::ofstream& out) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_Window* window = SDL_CreateWindow("empty", 0, 0, kSize.x, kSize.y, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    out << residentMegabytes() << "\n";
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void gameProbe(std::ofstream& out) {
  PlayedGame game;
  vt::OffscreenTarget target(kSize);
  for (int minute = 0; minute < 5; ++minute) {
    for (int i = 0; i < 60 * 60; ++i) {
      game.frame();
      game.session().view().draw(target.renderer(), kSize);
    }
    out << residentMegabytes() << "\n" << std::flush;
  }
  game.session().view().releaseTarget(target.renderer());
}

void BM_MemoryProbe(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  std::ofstream out(std::getenv(kProbeOutVariable));
  for (auto _ : state) {
    if (std::string_view(std::getenv(kProbeVariable)) == "empty") emptyWindowProbe(out);
    else gameProbe(out);
  }
}
// Only a run started by BM_ResidentMemoryOverFiveMinutes has the probe.
const bool kProbeRegistered = std::getenv(kProbeVariable) && std::getenv(kProbeOutVariable) &&
                              benchmark::RegisterBenchmark("BM_MemoryProbe", BM_MemoryProbe)->Iterations(1);

// Runs this program again as the probe `which`; returns the figures it wrote, one a line.
std::vector<double> probe(const char* which) {
  const auto out = std::filesystem::temp_directory_path() /
                   ("voltrane-bench-memory-" + std::string(which) + "-" + std::to_string(getpid()));
  std::filesystem::remove(out);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = std::string(kProbeVariable) + "=" + which + " " + kProbeOutVariable + "=" + out.string() +
                              " '" + self + "' --benchmark_filter=BM_MemoryProbe > /dev/null 2>&1";
  std::vector<double> values;
  if (std::system(command.c_str()) != 0) return values;
  std::ifstream in(out);
  for (double v = 0; in >> v;) values.push_back(v);
  std::filesystem::remove(out);
  return values;
}

void BM_ResidentMemoryOverFiveMinutes(benchmark::State& state) {
  if (kProbeRegistered) {
    state.SkipWithError("inside a probe run");
    return;
  }
  for (auto _ : state) {
    const std::vector<double> empty = probe("empty");
    const std::vector<double> perMinute = probe("game");
    if (empty.size() != 1 || perMinute.size() != 5) {
      state.SkipWithError("a probe run failed");
      return;
    }
    for (std::size_t i = 0; i < perMinute.size(); ++i) state.counters["rss_mb_min" + std::to_string(i + 1)] = perMinute[i];
    state.counters["growth_last4_mb"] = perMinute.back() - perMinute.front();
    state.counters["empty_sdl_window_mb"] = empty.front();
    state.counters["ratio_to_empty"] = perMinute.back() / empty.front();
  }
}
BENCHMARK(BM_ResidentMemoryOverFiveMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
