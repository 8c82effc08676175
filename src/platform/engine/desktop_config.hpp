#pragma once
// The player's desktop settings beside the window's: $XDG_CONFIG_HOME/voltrane/config.toml
// (default ~/.config/voltrane/config.toml). Every key may be left out; a file that is missing
// leaves every default.
//
//   reduced_effects = true    # no screen shake and no flashes
#include <filesystem>

namespace vt {

struct DesktopConfig {
  /// No screen shake and no flashes, for players who want calm.
  bool reducedEffects = false;
};

/// The config file's place: under $XDG_CONFIG_HOME when set, else under ~/.config.
std::filesystem::path desktopConfigFile();

/// Reads `file`; a missing file gives the defaults. Throws ConfigError naming the file, line and
/// key of a value that is malformed, and what was expected.
DesktopConfig LoadDesktopConfig(const std::filesystem::path& file);

}  // namespace vt
