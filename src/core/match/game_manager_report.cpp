// What the match reports outside itself: the level events and the numbered screenshot.
#include "core/match/game_manager.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "services/analytics/level_events.hpp"

#include <fmt/format.h>

namespace vt {

void GameManager::UmengData_start() { LogLevelStart(UmengDataNum); }

void GameManager::UmengData_pass() { LogLevelPass(UmengDataNum); }

void GameManager::UmengData_fail() { LogLevelFail(UmengDataNum); }

void GameManager::ScreenShoot() {
  if (!SavedState::attached()) return;
  Store& store = SavedState::store();
  const int n = store.getInt("SCREEN_SHOOT", 0);
  const std::filesystem::path file = dataDir / fmt::format("screen {}.png", n);
  if (!captureScreen || !captureScreen(file)) log::warn("screenshot: \"{}\" not written; nothing is drawn", file.string());
  store.setInt("SCREEN_SHOOT", n + 1);
}

}  // namespace vt
