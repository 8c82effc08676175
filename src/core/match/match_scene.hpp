#pragma once
// Assembles the match scene from its configuration by running the rows of a launch table
// (core/match/match_managers.hpp): camera, goal and goal mouth, ring, keeper mark, holders, pools,
// the skin catalogue, the touch gate, the templates of balls, defenders, keepers, hit effects and
// character models, the physics layers, and the match controller.
#include "core/match/match_managers.hpp"
#include "core/match/scene_config.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace vt {

class Camera;
class GameManager;
class GameObject;
class InputTouch;
class LevelManager;
class MatchJuice;
class Recover;
class Scene;
class SkinData;
class SpriteRenderer;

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
  LevelManager* levels = nullptr;
  // What the field made for the controller to bind.
  GameObject* keeperMark = nullptr;
  GameObject* pool = nullptr;
  GameObject* ring = nullptr;
  GameObject* effectsHolder = nullptr;
  GameObject* keeperHolder = nullptr;
  GameObject* ballHolder = nullptr;
  SpriteRenderer* mouthSprite = nullptr;
};

/// Builds `def`'s table (the default table when it has none) into `scene`. Throws
/// std::runtime_error naming a model of the skin catalogue that has no file under the model
/// folder, and std::logic_error when the table lacks a manager the match cannot go without.
MatchSceneObjects BuildMatchScene(Scene& scene, const MatchConfig& config, const ConfigReader& sceneFile,
                                  const MatchWorldDef& def);

/// Registers one character-model template per name: an object with `CharaManager`, `Animator`
/// and `MeshRenderer`. Throws naming the first name without `<modelDir>/<name>.toml`.
void RegisterCharacterModels(Scene& scene, const std::filesystem::path& modelDir,
                             const std::vector<std::string>& names);

}  // namespace vt
