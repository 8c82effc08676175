#pragma once
// The whole game as the player sees it, for the benchmarks of a screen or window: a headless
// session launched on a save written beforehand, every frame run and drawn on the software
// renderer at 540x960, and the median of the frames timed.
#include "app/game_session.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/store/store.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt::bench {

inline constexpr glm::ivec2 kSize{540, 960};
inline constexpr double kFrame = 1.0 / 60.0;

class DrawnSession {
 public:
  /// Writes the save through `seed`, then launches the game on it; `name` keeps this run's data
  /// folder apart from others'.
  DrawnSession(const std::string& name, const std::function<void(Store&)>& seed)
      : dataDir_(std::filesystem::temp_directory_path() / ("voltrane-bench-" + name + "-" + std::to_string(getpid()))) {
    log::setStdoutEnabled(false);
    std::filesystem::remove_all(dataDir_);
    {
      auto save = Store::open(dataDir_ / Store::kSaveFileName);
      seed(*save);
      save->flush();
    }
    app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    options.assetDir = VT_ASSET_DIR;
    session_ = std::make_unique<app::GameSession>(options, kSize);
  }
  ~DrawnSession() {
    session_->view().releaseTarget(target_.renderer());
    session_.reset();
    std::filesystem::remove_all(dataDir_);
    log::setStdoutEnabled(true);
  }
  DrawnSession(const DrawnSession&) = delete;
  DrawnSession& operator=(const DrawnSession&) = delete;

  /// One frame of the game, run and drawn.
  void frame() {
    session_->application().frame(kFrame);
    session_->view().draw(target_.renderer(), kSize);
  }
  /// One frame of the game, run but not drawn.
  void step() { session_->application().frame(kFrame); }
  /// Presses a shown button by name, as a script's `click` does.
  bool click(const std::string& name) { return session_->click(name); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<app::GameSession> session_;
  OffscreenTarget target_{kSize};
};

/// The median of `ms`, which it sorts; 0 for none.
inline double MedianMs(std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  return ms.empty() ? 0 : ms[ms.size() / 2];
}

}  // namespace vt::bench
