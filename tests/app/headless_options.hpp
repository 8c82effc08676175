#pragma once
// The options of a headless run of the game's own assets on a script, its save in DIR/data.
#include "app/headless_command.hpp"
#include "testkit/temp_dir.hpp"

#include <filesystem>
#include <string>

namespace vt::app {

inline RunOptions headlessOptions(const testkit::TempDir& dir, const std::filesystem::path& script,
                                  std::string size = "540x960") {
  RunOptions options;
  options.headless = true;
  options.script = script.string();
  options.size = std::move(size);
  options.dataDir = dir / "data";
  options.assetDir = VT_ASSET_DIR;
  return options;
}

}  // namespace vt::app
