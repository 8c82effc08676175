#pragma once
// A short dialog for a window run that cannot start, so a player who opened the game from a
// menu sees why instead of nothing.
#include <string>

namespace vt {

/// Shows `message` under `title` and waits for the player to close it; false when no dialog
/// could be shown (no display), which the caller's stderr line then covers.
bool showErrorDialog(const std::string& title, const std::string& message);

}  // namespace vt
