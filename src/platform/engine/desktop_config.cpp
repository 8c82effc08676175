/*
 * Works out where the player's settings live and overlays the keys found there on the built-in
 * defaults.
 */
#include "platform/engine/desktop_config.hpp"

#include "platform/engine/config_reader.hpp"

#include <cstdlib>

namespace vt {

std::filesystem::path desktopConfigFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A variable set to an empty string counts as unset; with neither set, the path is relative to
  // the working directory.
  if (xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".config";
  else base = ".config";
  return base / "voltrane" / "config.toml";
}

DesktopConfig LoadDesktopConfig(const std::filesystem::path& file) {
  DesktopConfig config;
  std::error_code error;
  // This overload does not throw: a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(file, error)) return config;
  const ConfigReader root = ConfigReader::load(file);
  if (root.has("reduced_effects")) config.reducedEffects = root.getBool("reduced_effects");
  return config;
}

}  // namespace vt
