#pragma once
// Assembles the match scene from its configuration: camera, goal and goal mouth, ring, keeper
// mark, holders, pools, the skin catalogue, the touch gate, the templates of balls, defenders,
// keepers, hit effects and character models, the physics layers, and the match controller.
#include "core/match/scene_config.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vt {

class Camera;
class GameManager;
class GameObject;
class InputTouch;
class MatchJuice;
class Recover;
class Scene;
class SkinData;

struct MatchSceneDef {
  /// Folder holding scene.toml, tables/ and models/.
  std::filesystem::path assetDir;
  /// Window size in pixels; the camera's aspect and the touch coordinates follow it.
  glm::ivec2 windowSize{540, 960};
  /// Folder of the key's screenshots.
  std::filesystem::path dataDir;
  /// Captures the screen into a PNG; empty, or false, while nothing draws.
  std::function<bool(const std::filesystem::path&)> captureScreen;
  /// No shake and no flash at a hit (the player's desktop config).
  bool reducedEffects = false;
  /// Adds the skins' manager, which sits above the match, after the catalogue and before the
  /// match controller, where it starts; null adds none.
  std::function<void(Scene&)> addSkins;
};

/// The managers and objects the builder made; they live as long as the scene.
struct MatchSceneObjects {
  Camera* camera = nullptr;
  GameManager* game = nullptr;
  InputTouch* touch = nullptr;
  Recover* recover = nullptr;
  SkinData* skinData = nullptr;
  GameObject* goal = nullptr;
  GameObject* ringPivot = nullptr;
  MatchJuice* juice = nullptr;
};

/// Builds everything into `scene`. Throws std::runtime_error naming a model of the skin
/// catalogue that has no file under the model folder.
MatchSceneObjects BuildMatchScene(Scene& scene, const MatchConfig& config, const MatchSceneDef& def);

/// Registers one character-model template per name: an object with `CharaManager`, `Animator`
/// and `MeshRenderer`. Throws naming the first name without `<modelDir>/<name>.toml`.
void RegisterCharacterModels(Scene& scene, const std::filesystem::path& modelDir,
                             const std::vector<std::string>& names);

}  // namespace vt
