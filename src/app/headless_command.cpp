#include "app/headless_command.hpp"

#include "app/game_session.hpp"
#include "app/window_command.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/error_dialog.hpp"
#include "platform/engine/headless_runner.hpp"
#include "platform/engine/script.hpp"
#include "platform/engine/ui_dump.hpp"
#include "platform/store/data_dir_lock.hpp"
#include "screens/focus/player_keys.hpp"
#include "app/game_screens.hpp"

#include <charconv>
#include <iostream>
#include <stdexcept>

namespace vt::app {

std::pair<int, int> parseWindowSize(const std::string& text) {
  const auto x = text.find_first_of("xX");
  auto number = [&](std::size_t from, std::size_t to) {
    int value = 0;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The number must fill its whole slice: in "540x960x2" the height slice is "960x2", reading
    // stops at its x, and the size is refused.
    if (from == to || ec != std::errc() || end != last || value < 1 || value > 16384) {
      throw std::invalid_argument("window size \"" + text + "\" is not WIDTHxHEIGHT (e.g. 540x960)");
    }
    return value;
  };
  // With no x there is nothing to slice at, and npos + 1 would wrap to 0; the empty slice always
  // throws, so the return below is not reached.
  if (x == std::string::npos) number(0, 0);
  return {number(0, x), number(x + 1, text.size())};
}

namespace {

int runHeadless(const RunOptions& options) {
  const auto [w, h] = parseWindowSize(options.size);
  const std::vector<ScriptCommand> script = options.script.empty() ? std::vector<ScriptCommand>{} : loadScript(options.script);
  GameSession session(options, {w, h});
  HeadlessHooks hooks;
  hooks.press = session.pressHandlers();
  hooks.aim = [&session](const std::string& name) { return session.aimClick(name); };
  hooks.key = [&session](const KeyPress& key) { session.screens().keys().press(key); };
  hooks.screenshot = [&session](const std::string& file) { return session.screenshot(file, session.size()); };
  hooks.ui = [&session](const std::string& file) {
    if (auto* canvas = session.canvas()) writeUiDump(*canvas, std::filesystem::path(file));
  };
  hooks.resize = [&session](glm::ivec2 size) {
    // As the window loop does when its drawable changes size.
    if (size == session.size()) return;
    log::info("window: now {}x{} pixels", size.x, size.y);
    session.resize(size);
  };
  HeadlessRunner runner(session.application(), hooks);
  runner.run(script, options.seconds);
  if (runner.failures() > 0) {
    log::error("script: {} commands failed", runner.failures());
    return 1;
  }
  return 0;
}

}  // namespace

int runGame(const RunOptions& options) {
  // A script that cannot run is refused before the folder is claimed (or made).
  if (!options.script.empty()) loadScript(options.script);
  const DataDirLock::Taken taken = DataDirLock::take(options.dataDir);
  if (taken.inUse) {
    std::cerr << "voltrane: " << taken.reason << '\n';
    if (!options.headless) showErrorDialog("Voltrane", taken.reason);
    return kExitSaveInUse;
  }
  if (!taken.reason.empty()) log::warn("save: cannot lock the data folder ({})", taken.reason);
  return options.headless ? runHeadless(options) : runWindow(options);
}

}  // namespace vt::app
