#pragma once
// `voltrane levels [--raw]` and `voltrane level N`: the level table as played.
#include <filesystem>
#include <iosfwd>

namespace vt::app {

/// The whole table; with `raw`, the generator's alone (no level data text). Returns the exit code.
int printLevels(const std::filesystem::path& assetDir, bool raw, std::ostream& out);

/// The entry that level number `levelNumber` plays.
int printLevel(const std::filesystem::path& assetDir, int levelNumber, std::ostream& out, std::ostream& err);

}  // namespace vt::app
