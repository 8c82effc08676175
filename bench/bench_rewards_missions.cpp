// The mission window on the software renderer at 540x960, as the player sees it: the whole game
// frame during a match, the window open over it with one tier ready to collect.
#include "app/game_session.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/services/local_date.hpp"
#include "platform/store/store.hpp"
#include "rewards/missions/mission_manager.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;

// One frame of the open window, apart so that callgrind can count it alone
// (`--toggle-collect='*missionWindowFrame*'`).
[[gnu::noinline]] void missionWindowFrame(vt::app::GameSession& session, vt::OffscreenTarget& target) {
  session.application().frame(kFrame);
  session.view().draw(target.renderer(), kSize);
}

void BM_MissionWindowOneTierReady(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / ("voltrane-bench-missions-" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  {
    auto save = vt::Store::open(dataDir / vt::Store::kSaveFileName);
    save->setInt("missionNum0", 20);
    save->setInt("missionNum1", 37);
    save->setInt("missionNum5", 3);
    // Today's daily reward already collected, so its panel stays closed.
    const vt::services::CalendarDate today = vt::services::currentLocalDate().today();
    save->setInt("FirstOpen", 1);
    save->setString("daily_reward_time", std::to_string(today.month) + "_" + std::to_string(today.day));
    save->setString("daily_reward_day", "1");
    save->flush();
  }
  vt::app::RunOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  // VOLTRANE_ASSETS points the benchmark at other assets, to weigh a change of look.
  const char* assets = std::getenv("VOLTRANE_ASSETS");
  options.assetDir = assets ? assets : VT_ASSET_DIR;
  auto session = std::make_unique<vt::app::GameSession>(options, kSize);
  vt::OffscreenTarget target(kSize);
  session->application().frame(kFrame);
  session->click("GameStart");
  session->application().frame(kFrame);
  session->click("OpenMissionUI");
  // Past the opening animation, so the frames measured are those of the open window.
  for (int i = 0; i < 60; ++i) {
    session->application().frame(kFrame);
    session->view().draw(target.renderer(), kSize);
  }
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    missionWindowFrame(*session, target);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const vt::MissionManager* missions = vt::MissionManager::Instance;
  state.counters["window_open"] = missions && missions->UI.IsShown() ? 1 : 0;
  session->view().releaseTarget(target.renderer());
  session.reset();
  std::filesystem::remove_all(dataDir);
  vt::log::setStdoutEnabled(true);
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}
BENCHMARK(BM_MissionWindowOneTierReady)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
