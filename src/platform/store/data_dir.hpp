#pragma once
// Where the game keeps its saves on this machine.
#include <filesystem>

namespace vt {

/// The data dir from the given environment values (null or empty when unset):
/// `<xdgDataHome>/voltrane` when that is an absolute path, else `<home>/.local/share/voltrane`,
/// else `./voltrane-data`.
std::filesystem::path dataDirFrom(const char* xdgDataHome, const char* home);

/// dataDirFrom() applied to $XDG_DATA_HOME and $HOME.
std::filesystem::path defaultDataDir();

}  // namespace vt
