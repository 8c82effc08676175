// What the match reports outside itself: the level events and the numbered screenshot.
#include "core/match/game_manager.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "services/analytics/level_events.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"

#include <fmt/format.h>

namespace vt {

void GameManager::UmengData_start() { LogLevelStart(UmengDataNum); }

void GameManager::UmengData_pass() { LogLevelPass(UmengDataNum); }

void GameManager::UmengData_fail() { LogLevelFail(UmengDataNum); }

void GameManager::ScreenShoot() {
  // The file number lives in the store, so without one nothing is captured.
  if (!SavedState::attached()) return;
  Store& store = SavedState::store();
  const int n = store.getInt(keys::SCREEN_SHOOT.name, keys::SCREEN_SHOOT.defaultInt);
  const std::filesystem::path file = dataDir / fmt::format("screen {}.png", n);
  // Calling an empty std::function throws, so it is tested before the call.
  if (!captureScreen || !captureScreen(file)) {
    log::warn("screenshot: \"{}\" not written; nothing is drawn", file.string());
  } else {
    ShowTip(R3::strings::TipScreenshot.Format(file.filename().string()), 2.f);
  }
  // The number moves on even when no file was written. At keys::SCREEN_SHOOT.max it stays put, so
  // further captures reuse that file name.
  store.setInt(keys::SCREEN_SHOOT.name, n < keys::SCREEN_SHOOT.max ? n + 1 : n);
}

}  // namespace vt
