#pragma once
// Runs the level data editor over the registered level table with the settings of the scene.
#include <filesystem>

namespace vt {

class ConfigReader;
struct LevelDataText;

/// Reads `[level_edit]` of the scene (DoPrint, DoReset, DataText: a path under the asset dir,
/// or "" for none) and runs `LevelEdit` on `LevelManager::self` as those settings say. Throws with
/// the file, key (or line) and problem on bad data. `preRead`, when given, is that DataText
/// already read, so a process that builds many worlds reads the file once.
void ApplyLevelEdit(const ConfigReader& scene, const std::filesystem::path& assetDir,
                    const LevelDataText* preRead = nullptr);

/// The same, loading `<assetDir>/scene.toml` first.
void ApplyLevelEditFromScene(const std::filesystem::path& assetDir);

}  // namespace vt
