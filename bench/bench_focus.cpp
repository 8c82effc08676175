// What the focus ring costs a frame: the main screen (its start button breathing, so the ring
// moves with it every frame) played and drawn on the software renderer at 540x960, as the game
// was before keys existed, with keys never used, with the ring shown, and after the pointer took
// the ring away again. Times on a shared machine are noisy; instructions are not:
//   valgrind --tool=callgrind --toggle-collect='*playFrame*' bench_focus --benchmark_filter=Frame/2
// and divide the instructions by the `played` counter.
#include "app/game_session.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/key_press.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "screens/focus/player_keys.hpp"
#include "app/game_screens.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60.0;

/// Measured frames so far, in every run of the process.
long long played = 0;

void frame(vt::app::GameSession& session, vt::OffscreenTarget& target, bool draw) {
  session.application().frame(kFrame);
  if (draw) session.view().draw(target.renderer(), kSize);
}

/// A measured frame; the frames before measuring do not come through here.
[[gnu::noinline]] void playFrame(vt::app::GameSession& session, vt::OffscreenTarget& target, bool draw) {
  ++played;
  frame(session, target, draw);
}

enum class Keys { NotThere, NeverUsed, RingShown, PointerAfterKeys };

class MainScreen {
 public:
  explicit MainScreen(Keys keys) : dataDir_(std::filesystem::temp_directory_path() / "voltrane-bench-focus") {
    std::filesystem::remove_all(dataDir_);
    vt::app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    options.assetDir = VT_ASSET_DIR;
    session_ = std::make_unique<vt::app::GameSession>(options, kSize);
    vt::PlayerKeys& playerKeys = session_->screens().keys();
    if (keys == Keys::NotThere) {
      vt::GameView& view = session_->view();
      session_->application().afterFrame = [&view] { view.advance(); };
    }
    session_->application().frame(kFrame);
    if (keys == Keys::RingShown || keys == Keys::PointerAfterKeys) playerKeys.press(*vt::parseKeyPress("tab"));
    if (keys == Keys::PointerAfterKeys) playerKeys.pointerUsed();
  }
  ~MainScreen() {
    session_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  vt::app::GameSession& session() { return *session_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<vt::app::GameSession> session_;
};

void run(benchmark::State& state, bool draw) {
  vt::log::setStdoutEnabled(false);
  const auto keys = static_cast<Keys>(state.range(0));
  MainScreen screen(keys);
  vt::OffscreenTarget target(kSize);
  // Two breaths of the start button: every ring shape it makes is made by then.
  for (int i = 0; i < 120; ++i) frame(screen.session(), target, draw);
  for (auto _ : state) playFrame(screen.session(), target, draw);
  state.counters["ring"] = screen.session().screens().keys().ring().shown() ? 1 : 0;
  state.counters["played"] = static_cast<double>(played);
  screen.session().view().releaseTarget(target.renderer());
  vt::log::setStdoutEnabled(true);
}

void BM_MainScreenFrame(benchmark::State& state) { run(state, true); }
void BM_MainScreenLogic(benchmark::State& state) { run(state, false); }

// 0: before keys existed, 1: keys never used, 2: the ring shown, 3: the pointer used after keys.
BENCHMARK(BM_MainScreenFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainScreenLogic)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
