// A thousand matches played headless with a tapping player, the meta-game's windows all in the
// scene: resident memory after the first hundred against after the thousandth, and what the
// analytics file holds besides the level events.
#include "app/game_session.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/services/file_analytics.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Both benchmarks play one long session in simulated time, stepping the application by a fixed
// sixtieth of a second with no waiting between frames. What matters is in the counters: memory is
// sampled after 100 rounds and again after 1000, so start-up growth is left out of the comparison.
// Each run begins by clearing its own data folder, since a save left from earlier would change the
// session, and removes it at the end.
constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100 MB.
// If the file cannot be opened, the result is 0.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Lines of the analytics file that are not the level events (start, pass, fail).
long otherEvents(const std::filesystem::path& file, long& levelEvents) {
  std::ifstream in(file);
  long others = 0;
  for (std::string line; std::getline(in, line);) {
    // The quotes are part of the match, so a longer name that merely contains one of these is not
    // taken for a level event.
    const bool level = line.find("\"levelstart\"") != std::string::npos || line.find("\"levelpass\"") != std::string::npos ||
                       line.find("\"levelfail\"") != std::string::npos;
    (level ? levelEvents : others) += 1;
  }
  return others;
}

void BM_ThousandMatchesHeadless(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-rewards";
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    vt::app::RunOptions options;
    options.headless = true;
    options.level = 1;
    options.dataDir = dataDir;
    options.assetDir = VT_ASSET_DIR;
    auto session = std::make_unique<vt::app::GameSession>(options, kSize);
    session->click("HideTour");
    vt::MatchWorld& world = session->world();
    int matches = 0, overFrames = 0;
    long long frames = 0;
    double afterHundred = 0;
    bool wasOver = false;
    while (matches < 1000) {
      // A tap lands on every fifteenth frame, four per simulated second, and before the frame that
      // processes it.
      if (++frames % 15 == 0) world.TapToShoot();
      session->application().frame(kFrame);
      const bool over = world.game().isGameOver;
      // Only the change from running to over counts, so a match that stays over for 30 frames adds
      // one. The increment sits behind that test and must stay there.
      if (over && !wasOver && ++matches == 100) afterHundred = residentMegabytes();
      wasOver = over;
      overFrames = over ? overFrames + 1 : 0;
      // Half a simulated second after the end, the next level is tried first and a replay if that
      // button refuses the click. Testing for equality makes this happen once per ended match.
      if (overFrames == 30 && !session->click("PlayNext")) session->click("RePlay");
    }
    state.counters["rss_after_100_mb"] = afterHundred;
    state.counters["rss_after_1000_mb"] = residentMegabytes();
    // The session is destroyed before its analytics file is read, so anything written on closing
    // is counted too. The world reference is dead from here on.
    session.reset();
    long levelEvents = 0;
    // This call also fills levelEvents, so the counter below has to come after it.
    state.counters["other_events"] =
        static_cast<double>(otherEvents(dataDir / vt::services::FileAnalytics::kFileName, levelEvents));
    state.counters["level_events"] = static_cast<double>(levelEvents);
    state.counters["game_minutes"] = static_cast<double>(frames) * kFrame / 60.0;
  }
  std::filesystem::remove_all(dataDir);
  vt::log::setStdoutEnabled(true);
}
BENCHMARK(BM_ThousandMatchesHeadless)->Unit(benchmark::kSecond)->Iterations(1);

// A thousand trips to the background and back: the reminders of each trip are cancelled on the
// return, and memory stays where it was.
void BM_ThousandTripsAway(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  const auto dataDir = std::filesystem::temp_directory_path() / "voltrane-bench-trips";
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    vt::app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assetDir = VT_ASSET_DIR;
    auto session = std::make_unique<vt::app::GameSession>(options, kSize);
    vt::Application& app = session->application();
    for (int i = 0; i < 10; ++i) app.frame(kFrame);
    double afterHundred = 0;
    for (int trip = 1; trip <= 1000; ++trip) {
      app.setPaused(true);
      // A frame runs in each state, so the application steps through both the pause and the return
      // on every trip.
      app.frame(kFrame);
      app.setPaused(false);
      app.frame(kFrame);
      if (trip == 100) afterHundred = residentMegabytes();
    }
    state.counters["rss_after_100_mb"] = afterHundred;
    state.counters["rss_after_1000_mb"] = residentMegabytes();
    // Read after the last return, while the session still exists; anything above zero is a
    // reminder that outlived its trip.
    state.counters["reminders_pending"] = static_cast<double>(session->pendingReminders());
  }
  std::filesystem::remove_all(dataDir);
  vt::log::setStdoutEnabled(true);
}
BENCHMARK(BM_ThousandTripsAway)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
