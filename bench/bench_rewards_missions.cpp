// The mission window on the software renderer at 540x960, as the player sees it: the whole game
// frame during a match, the window open over it with one tier ready to collect.
#include "drawn_session.hpp"
#include "platform/services/local_date.hpp"
#include "rewards/missions/mission_manager.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void seed(vt::Store& save) {
  save.setInt("missionNum0", 20);
  save.setInt("missionNum1", 37);
  save.setInt("missionNum5", 3);
  // Today's daily reward already collected, so its panel stays closed.
  const vt::services::CalendarDate today = vt::services::currentLocalDate().today();
  save.setInt("FirstOpen", 1);
  save.setString("daily_reward_time", std::to_string(today.month) + "_" + std::to_string(today.day));
  save.setString("daily_reward_day", "1");
}

// One frame of the open window, apart so that callgrind can count it alone
// (`--toggle-collect='*missionWindowFrame*'`).
[[gnu::noinline]] void missionWindowFrame(vt::bench::DrawnSession& game) { game.frame(); }

void BM_MissionWindowOneTierReady(benchmark::State& state) {
  vt::bench::DrawnSession game("missions", seed);
  game.frame();
  game.click("GameStart");
  game.frame();
  game.click("OpenMissionUI");
  // Past the opening animation, so the frames measured are those of the open window.
  for (int i = 0; i < 60; ++i) game.frame();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    missionWindowFrame(game);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const vt::MissionManager* missions = vt::MissionManager::Instance;
  state.counters["window_open"] = missions && missions->UI.IsShown() ? 1 : 0;
  state.counters["median_ms"] = vt::bench::MedianMs(frames);
}
BENCHMARK(BM_MissionWindowOneTierReady)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
