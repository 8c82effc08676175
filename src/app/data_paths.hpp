#pragma once
// Where the game's data is read from: installed beside the binary, in the build tree, or where
// VOLTRANE_ASSETS points.
#include <filesystem>
#include <optional>

namespace vt::app {

struct DataPaths {
  /// scene.toml, the design tables and the models.
  std::filesystem::path assets;
  /// The built sounds (Ogg and WAV files).
  std::filesystem::path sounds;
};

/// What each place holds, for findDataPaths.
struct DataPlaces {
  /// The running program's file.
  std::filesystem::path executable;
  /// VOLTRANE_ASSETS, when set and not empty.
  std::optional<std::filesystem::path> assetsOverride;
  /// The source tree's assets, where a build-tree binary reads them.
  std::filesystem::path buildAssets;
  /// The build tree's sounds.
  std::filesystem::path buildSounds;
};

/// The share folder of an installed binary: <prefix>/share/voltrane for <prefix>/bin/voltrane.
std::filesystem::path installedShareDir(const std::filesystem::path& executable);

/// The installed layout when the share folder beside the executable holds scene.toml, else the
/// build tree; assetsOverride replaces the assets wherever they would come from.
DataPaths findDataPaths(const DataPlaces& places);

/// The running program's file (from /proc/self/exe), or `fallback` when that cannot be read.
std::filesystem::path runningExecutable(const std::filesystem::path& fallback);

}  // namespace vt::app
