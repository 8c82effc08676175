// The skin window drawn with a level-3 skin in view (three models standing side by side) on the
// software renderer at 540x960, as the player sees it: the whole game frame, the window open.
#include "app/game_session.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/store/store.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;

// One frame of the open window, apart so that callgrind can count it alone
// (`--toggle-collect='*openWindowFrame*'`).
[[gnu::noinline]] void openWindowFrame(vt::app::GameSession& session, vt::OffscreenTarget& target) {
  session.application().frame(kFrame);
  session.view().draw(target.renderer(), kSize);
}

void BM_SkinWindowThreeModels(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-economy";
  std::filesystem::remove_all(dataDir);
  {
    auto save = vt::Store::open(dataDir / vt::Store::kSaveFileName);
    save->setInt("Classic_Level", 3);
    save->flush();
  }
  vt::app::RunOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.assetDir = VT_ASSET_DIR;
  auto session = std::make_unique<vt::app::GameSession>(options, kSize);
  vt::OffscreenTarget target(kSize);
  session->application().frame(kFrame);
  session->click("OpenSkinUI");
  // Past the opening animation, so the frames measured are those of the open window.
  for (int i = 0; i < 60; ++i) {
    session->application().frame(kFrame);
    session->view().draw(target.renderer(), kSize);
  }
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    openWindowFrame(*session, target);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const vt::SkinManager* skins = vt::SkinManager::Instance;
  state.counters["models_in_view"] = static_cast<double>(session->view().modelViews().lastModelCount());
  state.counters["level"] = skins ? skins->chrLevel.at(0) : -1;
  session->view().releaseTarget(target.renderer());
  session.reset();
  std::filesystem::remove_all(dataDir);
  vt::log::setStdoutEnabled(true);
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}
BENCHMARK(BM_SkinWindowThreeModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
