// The card box on the software renderer at 540x960, as the player sees it: the whole game frame
// with the box window open while its cards are revealed (a new roll starts whenever a reveal
// ends, outside the timing), and the resident memory over a hundred rolls in a row.
#include "drawn_session.hpp"
#include "economy/box/box_manager.hpp"
#include "platform/services/local_date.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void seed(vt::Store& save) {
  save.setInt("Coins", 1'000'000'000);
  // Today's daily reward already collected, so its panel stays closed.
  const vt::services::CalendarDate today = vt::services::currentLocalDate().today();
  save.setInt("FirstOpen", 1);
  save.setString("daily_reward_time", std::to_string(today.month) + "_" + std::to_string(today.day));
  save.setString("daily_reward_day", "1");
}

// The box window open, its opening animation over.
void openBox(vt::bench::DrawnSession& game) {
  game.frame();
  game.click("OpenBoxUI");
  for (int i = 0; i < 60; ++i) game.frame();
}

// Starts a roll unless one is being revealed.
void keepRolling(vt::bench::DrawnSession& game) {
  if (!vt::BoxManager::Instance->revealing()) game.click("RollCardButton");
}

// One frame mid-reveal, apart so that callgrind can count it alone
// (`--toggle-collect='*revealFrame*'`).
[[gnu::noinline]] void revealFrame(vt::bench::DrawnSession& game) { game.frame(); }

void BM_BoxMidReveal(benchmark::State& state) {
  vt::bench::DrawnSession game("box", seed);
  openBox(game);
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    keepRolling(game);
    state.ResumeTiming();
    const auto start = Clock::now();
    revealFrame(game);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["window_open"] = vt::BoxManager::Instance->window.IsShown() ? 1 : 0;
  state.counters["median_ms"] = vt::bench::MedianMs(frames);
}
BENCHMARK(BM_BoxMidReveal)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// A fixed count of frames (a roll and a half), for instruction counts under callgrind.
BENCHMARK(BM_BoxMidReveal)->Unit(benchmark::kMillisecond)->Iterations(660);

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A hundred rolls revealed to the end, every fourth frame drawn; the memory after the tenth roll
// (caches warm) against that after the fiftieth and the hundredth.
void BM_BoxHundredRolls(benchmark::State& state) {
  for (auto _ : state) {
    vt::bench::DrawnSession game("box-rolls", seed);
    openBox(game);
    double afterTen = 0, afterFifty = 0;
    for (int roll = 1; roll <= 100; ++roll) {
      keepRolling(game);
      for (int i = 0; vt::BoxManager::Instance->revealing(); ++i) {
        if (i % 4 == 0) game.frame();
        else game.step();
      }
      if (roll == 10) afterTen = ResidentMegabytes();
      if (roll == 50) afterFifty = ResidentMegabytes();
    }
    const double afterHundred = ResidentMegabytes();
    state.counters["rss_after_10_mb"] = afterTen;
    state.counters["rss_after_50_mb"] = afterFifty;
    state.counters["rss_after_100_mb"] = afterHundred;
    state.counters["growth_kb"] = (afterHundred - afterTen) * 1024.0;
  }
}
BENCHMARK(BM_BoxHundredRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
