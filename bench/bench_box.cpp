// The card box on the software renderer at 540x960, as the player sees it: the whole game frame
// with the box window open while its cards are revealed (a new roll starts whenever a reveal
// ends, outside the timing), and the resident memory over a hundred rolls in a row.
#include "app/game_session.hpp"
#include "economy/box/box_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/store/store.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPlentyOfCoins = 1'000'000'000;

// The game with the box window open and its opening animation over.
struct OpenBox {
  OpenBox() {
    vt::log::setStdoutEnabled(false);
    std::filesystem::remove_all(dataDir);
    {
      auto save = vt::Store::open(dataDir / vt::Store::kSaveFileName);
      save->setInt("Coins", kPlentyOfCoins);
      save->flush();
    }
    vt::app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    // VOLTRANE_ASSETS points the benchmark at other assets, to weigh a change of look.
    const char* assets = std::getenv("VOLTRANE_ASSETS");
    options.assetDir = assets ? assets : VT_ASSET_DIR;
    session = std::make_unique<vt::app::GameSession>(options, kSize);
    session->application().frame(kFrame);
    session->click("OpenBoxUI");
    for (int i = 0; i < 60; ++i) frame(true);
  }
  ~OpenBox() {
    session->view().releaseTarget(target.renderer());
    session.reset();
    std::filesystem::remove_all(dataDir);
    vt::log::setStdoutEnabled(true);
  }
  void frame(bool draw) {
    session->application().frame(kFrame);
    if (draw) session->view().draw(target.renderer(), kSize);
  }
  /// Starts a roll unless one is being revealed.
  void keepRolling() {
    if (!vt::BoxManager::Instance->revealing()) session->click("RollCardButton");
  }

  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("voltrane-bench-box-" + std::to_string(getpid()));
  std::unique_ptr<vt::app::GameSession> session;
  vt::OffscreenTarget target{kSize};
};

// One frame mid-reveal, apart so that callgrind can count it alone
// (`--toggle-collect='*revealFrame*'`).
[[gnu::noinline]] void revealFrame(OpenBox& box) { box.frame(true); }

void BM_BoxMidReveal(benchmark::State& state) {
  OpenBox box;
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    box.keepRolling();
    state.ResumeTiming();
    const auto start = Clock::now();
    revealFrame(box);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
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
// (caches warm) against that after the hundredth.
void BM_BoxHundredRolls(benchmark::State& state) {
  for (auto _ : state) {
    OpenBox box;
    double afterTen = 0;
    for (int roll = 1; roll <= 100; ++roll) {
      box.keepRolling();
      for (int i = 0; vt::BoxManager::Instance->revealing(); ++i) box.frame(i % 4 == 0);
      if (roll == 10) afterTen = ResidentMegabytes();
    }
    const double afterHundred = ResidentMegabytes();
    state.counters["rss_after_10_mb"] = afterTen;
    state.counters["rss_after_100_mb"] = afterHundred;
    state.counters["growth_kb"] = (afterHundred - afterTen) * 1024.0;
  }
}
BENCHMARK(BM_BoxHundredRolls)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
