// What the match reports outside itself: the level events and the numbered screenshot.
#include "core/match/game_manager.hpp"
#include "core/match/match_hooks.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"

#include <fmt/format.h>

namespace vt {

void GameManager::UmengData_start() { callHook(matchHooks().listener.levelStarted, UmengDataNum); }

void GameManager::UmengData_pass() { callHook(matchHooks().listener.levelPassReport, UmengDataNum); }

void GameManager::UmengData_fail() { callHook(matchHooks().listener.levelFailed, UmengDataNum); }

void GameManager::ScreenShoot() {
  if (!SavedState::attached()) return;
  Store& store = SavedState::store();
  const int n = store.getInt(keys::SCREEN_SHOOT.name, keys::SCREEN_SHOOT.defaultInt);
  const std::filesystem::path file = dataDir / fmt::format("screen {}.png", n);
  if (!captureScreen || !captureScreen(file)) {
    log::warn("screenshot: \"{}\" not written; nothing is drawn", file.string());
  } else {
    callHook(matchHooks().listener.screenshotSaved, file.filename().string());
  }
  store.setInt(keys::SCREEN_SHOOT.name, n < keys::SCREEN_SHOOT.max ? n + 1 : n);
}

}  // namespace vt
