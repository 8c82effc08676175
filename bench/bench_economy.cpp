// The windows of the meta-game drawn open on the software renderer at 540x960, as the player sees
// them: the whole game frame with the window up. The skin window shows a level-3 skin (three
// models side by side), and its list every skin's icon; the daily panel the third day; the level gift and the puzzle a reward
// ready to collect.
#include "app/game_session.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/services/local_date.hpp"
#include "platform/store/store.hpp"
#include "services/video/video_overlay.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;

struct OpenWindow {
  /// The save before the launch.
  std::function<void(vt::Store&)> save;
  /// Buttons pressed after the first frame, in order.
  std::vector<std::string> clicks;
  /// How the rewarded videos behave.
  std::string ads = "normal";
};

// One frame of the game; the measured ones go through measuredFrame, so that callgrind can count
// them alone (`--toggle-collect='*measuredFrame*'`).
void openWindowFrame(vt::app::GameSession& session, vt::OffscreenTarget& target) {
  session.application().frame(kFrame);
  session.view().draw(target.renderer(), kSize);
}
[[gnu::noinline]] void measuredFrame(vt::app::GameSession& session, vt::OffscreenTarget& target) {
  openWindowFrame(session, target);
}

void collectedToday(vt::Store& save) {
  save.setInt("FirstOpen", 1);
  save.setString("daily_reward_time", "3_7");
  save.setString("daily_reward_day", "1");
}

// A headless launch on a save written by `save` into a fresh `dataDir`.
std::unique_ptr<vt::app::GameSession> launchOn(const std::filesystem::path& dataDir,
                                               const std::function<void(vt::Store&)>& save, const std::string& ads) {
  std::filesystem::remove_all(dataDir);
  {
    auto store = vt::Store::open(dataDir / vt::Store::kSaveFileName);
    save(*store);
    store->flush();
  }
  vt::app::RunOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.assetDir = VT_ASSET_DIR;
  options.ads = ads;
  return std::make_unique<vt::app::GameSession>(options, kSize);
}

// Puts back what a measurement set aside and reports the median of its frames.
void finishMeasuring(benchmark::State& state, const std::filesystem::path& dataDir, std::vector<double>& frames) {
  std::filesystem::remove_all(dataDir);
  vt::services::registerLocalDate(nullptr);
  vt::log::setStdoutEnabled(true);
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
}

void measureOpenWindow(benchmark::State& state, const OpenWindow& window) {
  vt::log::setStdoutEnabled(false);
  const vt::services::FixedLocalDate today({2026, 3, 7});
  vt::services::registerLocalDate(&today);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-windows";
  auto session = launchOn(dataDir, window.save, window.ads);
  vt::OffscreenTarget target(kSize);
  session->application().frame(kFrame);
  for (const std::string& button : window.clicks) {
    // Long enough for a video slot to load.
    for (int i = 0; i < 150; ++i) openWindowFrame(*session, target);
    session->click(button);
  }
  // Past the opening animation, so the frames measured are those of the open window.
  for (int i = 0; i < 30; ++i) openWindowFrame(*session, target);
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    measuredFrame(*session, target);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["video_playing"] = vt::VideoOverlay::Instance && vt::VideoOverlay::Instance->IsPlaying() ? 1 : 0;
  session->view().releaseTarget(target.renderer());
  session.reset();
  finishMeasuring(state, dataDir, frames);
}

void BM_SkinWindowThreeModels(benchmark::State& state) {
  measureOpenWindow(state, {[](vt::Store& s) {
                              collectedToday(s);
                              s.setInt("Classic_Level", 3);
                            },
                            {"OpenSkinUI"}});
}
BENCHMARK(BM_SkinWindowThreeModels)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The skin list open over the skin window: 31 cells, each a skin's icon (silhouettes and owned ones).
void BM_SkinListOpen(benchmark::State& state) {
  measureOpenWindow(state, {[](vt::Store& s) {
                              collectedToday(s);
                              s.setInt("Blaze_Level", 3);
                              s.setInt("Ocean_Level", 1);
                            },
                            {"OpenSkinUI", "ShowSkinList"}});
}
BENCHMARK(BM_SkinListOpen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The frame the skin list first shows in a run, which makes the icons of every skin: the hitch
// a player may feel on the first press. Each iteration is a new launch; only that frame is timed.
void BM_SkinListFirstFrame(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  const vt::services::FixedLocalDate today({2026, 3, 7});
  vt::services::registerLocalDate(&today);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-skin-list";
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = launchOn(dataDir, collectedToday, "normal");
    vt::OffscreenTarget target(kSize);
    session->application().frame(kFrame);
    session->click("OpenSkinUI");
    for (int i = 0; i < 30; ++i) openWindowFrame(*session, target);
    session->click("ShowSkinList");
    state.ResumeTiming();
    const auto start = Clock::now();
    measuredFrame(*session, target);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.PauseTiming();
    session->view().releaseTarget(target.renderer());
    session.reset();
    state.ResumeTiming();
  }
  finishMeasuring(state, dataDir, frames);
}
BENCHMARK(BM_SkinListFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_DailyPanelThirdDay(benchmark::State& state) {
  measureOpenWindow(state, {[](vt::Store& s) {
                              s.setInt("FirstOpen", 1);
                              s.setString("daily_reward_time", "3_6");
                              s.setString("daily_reward_day", "2");
                            },
                            {}});
}
BENCHMARK(BM_DailyPanelThirdDay)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LevelGiftReady(benchmark::State& state) {
  measureOpenWindow(state, {[](vt::Store& s) {
                              collectedToday(s);
                              s.setInt("LEVEL_PLAYED", 6);
                            },
                            {"GameStart", "HideTour", "OpenLevelGiftUI"}});
}
BENCHMARK(BM_LevelGiftReady)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The settings window, the language window (opened from it) and the rate prompt, each open over
// the main screen.
void BM_SettingsWindow(benchmark::State& state) { measureOpenWindow(state, {collectedToday, {"OpenSettingUI"}}); }
BENCHMARK(BM_SettingsWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LanguageWindow(benchmark::State& state) {
  measureOpenWindow(state, {collectedToday, {"OpenSettingUI", "OpenTrans"}});
}
BENCHMARK(BM_LanguageWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RatePrompt(benchmark::State& state) { measureOpenWindow(state, {collectedToday, {"OpenRateUI"}}); }
BENCHMARK(BM_RatePrompt)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PuzzleReady(benchmark::State& state) {
  measureOpenWindow(state, {[](vt::Store& s) {
                              collectedToday(s);
                              s.setInt("NowPoint", 100);
                            },
                            {"OpenPuzzleUI"}});
}
BENCHMARK(BM_PuzzleReady)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The video overlay: a five-second showcase, measured while it plays (200 frames).
void BM_VideoOverlayPlaying(benchmark::State& state) {
  measureOpenWindow(state, {collectedToday, {"OpenSkinUI", "ShowRewardVedio"}, "normal"});
}
BENCHMARK(BM_VideoOverlayPlaying)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
