#pragma once
// A window run's launch: the game is built on a worker while the window opens, since opening a
// window (the display connection, the renderer) and building the game take about as long as each
// other and need nothing of each other.
#include "app/game_session.hpp"
#include "platform/engine/window.hpp"

#include <memory>

namespace vt::app {

struct WindowStart {
  /// The open window.
  std::unique_ptr<Window> window;
  /// The game, sized to the window's drawable.
  std::unique_ptr<GameSession> session;
};

/// Opens the window of `def` and builds the game of `options` at the same time; the game is
/// built at the window's asked-for size and resized once the drawable's is known (a fullscreen or
/// HiDPI window). Throws what either throws, the window's failure first.
WindowStart startWindowed(const RunOptions& options, const WindowDef& def);

}  // namespace vt::app
