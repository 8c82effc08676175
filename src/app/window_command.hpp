#pragma once
// `voltrane` with no command: the game in a window until the player closes it.
#include "app/headless_command.hpp"

namespace vt::app {

/// Opens the window, plays, and returns the exit code once the window is closed.
int runWindow(const RunOptions& options);

}  // namespace vt::app
