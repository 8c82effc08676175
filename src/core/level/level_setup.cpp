#include "core/level/level_setup.hpp"

#include "core/level/level_edit.hpp"
#include "platform/engine/config_reader.hpp"

namespace vt {

void ApplyLevelEdit(const ConfigReader& scene, const std::filesystem::path& assetDir, const LevelDataText* preRead) {
  const ConfigReader settings = scene.section("level_edit");
  LevelEdit edit;
  edit.DoPrint = settings.getBool("DoPrint");
  edit.DoReset = settings.getBool("DoReset");
  const std::string dataText = settings.getString("DataText");
  if (!dataText.empty()) edit.DataText = preRead ? *preRead : LoadLevelDataText(assetDir / dataText);
  edit.Start();
}

void ApplyLevelEditFromScene(const std::filesystem::path& assetDir) {
  ApplyLevelEdit(ConfigReader::load(assetDir / "scene.toml"), assetDir);
}

}  // namespace vt
