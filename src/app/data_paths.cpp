/*
 * Chooses the data folders in layers: the build tree's pair first, then the share folder for both
 * when scene.toml is there, and last the override, which changes the assets but leaves the sounds.
 */
#include "app/data_paths.hpp"

#include <system_error>

namespace vt::app {

std::filesystem::path installedShareDir(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "voltrane";
}

DataPaths findDataPaths(const DataPlaces& places) {
  DataPaths paths{places.buildAssets, places.buildSounds};
  const std::filesystem::path share = installedShareDir(places.executable);
  std::error_code error;
  // With the error code overload an unreadable share folder counts as not installed instead of
  // throwing.
  if (std::filesystem::is_regular_file(share / "scene.toml", error)) paths = {share, share / "sounds"};
  if (places.assetsOverride) paths.assets = *places.assetsOverride;
  return paths;
}

std::filesystem::path runningExecutable(const std::filesystem::path& fallback) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return std::filesystem::absolute(fallback, error);
  return self;
}

}  // namespace vt::app
