/*
 * Prints the level table, or one level's entry, to the stream it is given, applying the asset
 * folder's level edit first unless the raw table is wanted.
 */
#include "app/levels_command.hpp"

#include "core/level/level_manager.hpp"
#include "core/level/level_setup.hpp"
#include "core/level/level_table_text.hpp"
#include "platform/engine/config_reader.hpp"

#include <ostream>

namespace vt::app {

int printLevels(const std::filesystem::path& assetDir, bool raw, std::ostream& out) {
  LevelManager manager;
  if (!raw) ApplyLevelEditFromScene(assetDir);
  out << LevelTableText(manager.levels);
  return 0;
}

int printLevel(const std::filesystem::path& assetDir, int levelNumber, std::ostream& out, std::ostream& err) {
  // Refused before any file is read, with exit code 2 and a message on the error stream.
  if (levelNumber < 1) {
    err << "level numbers start at 1\n";
    return 2;
  }
  LevelManager manager;
  const ConfigReader scene = ConfigReader::load(assetDir / "scene.toml");
  ApplyLevelEdit(scene, assetDir);
  out << LevelEntryText(manager, levelNumber, scene.section("match").getInt("tmp_level"));
  return 0;
}

}  // namespace vt::app
