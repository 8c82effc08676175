#include "platform/store/data_dir.hpp"

#include <cstdlib>

namespace vt {

std::filesystem::path dataDirFrom(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "voltrane";
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "voltrane";
  return std::filesystem::path(".") / "voltrane-data";
}

std::filesystem::path defaultDataDir() { return dataDirFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace vt
