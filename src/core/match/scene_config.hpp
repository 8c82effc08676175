#pragma once
// The values of the match scene, read from assets/scene.toml. Loading checks every value, so a
// bad file stops start-up with the file, the key and what was expected.
#include "core/match/dots_color.hpp"
#include "core/match/match_juice.hpp"
#include "platform/scene/render_components.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vt {

class ConfigReader;

struct SpriteConfig {
  SpriteShape shape = SpriteShape::Circle;
  /// Size in local units.
  glm::vec2 size{1.f};
  glm::vec4 color{1.f};
};

struct EmitterConfig {
  float duration = 0.5f;
  float maxLifetime = 0.6f;
  bool looping = false;
  int burstCount = 24;
  glm::vec4 color{1.f};
};

/// What balls, defenders and the keeper share: a 2D body with a circle and an own sprite.
struct BodyConfig {
  float radius = 0.5f;
  float density = 1.f;
  SpriteConfig sprite;
};

struct BallConfig {
  BodyConfig body;
  float ballForce = 40.f;
  /// The `Ball` model child: its model name and uniform scale.
  std::string modelName = "ball";
  float modelScale = 1.f;
  /// A ball waiting behind the front one shows its model at this share of its size (0..1].
  float waitingShare = 1.f;
  float trailTime = 0.3f;
  float trailWidth = 0.6f;
  EmitterConfig trailParticles;
  EmitterConfig superFx;
};

struct CharacterConfig {
  BodyConfig body;
  /// The first child, under the model.
  SpriteConfig shadow;
};

struct EffectConfig {
  enum class Lifetime { Particles, Timer };
  std::string name;
  Lifetime lifetime = Lifetime::Particles;
  float waitingTime = 1.f;
  EmitterConfig emitter;
  std::vector<EmitterConfig> children;
};

struct MatchConfig {
  /// The file it was read from, for messages.
  std::string file;

  int tmp_level = 0;
  float dotY = -7.f;
  std::vector<DotsColor> aaColors;

  float cameraHalfHeight = 10.f;
  glm::vec3 cameraPosition{0.f, 0.f, -10.f};
  /// The widest width-to-height a match is laid out for; a wider window shows the field beside it.
  float widestPlayAspect = 9.f / 16.f;

  std::string goalName = "Goal";
  glm::vec3 goalPosition{0.f};
  glm::vec3 goalScale{1.f};
  std::string mouthName = "DestroyerCollider";
  glm::vec2 mouthSize{1.f};
  glm::vec3 mouthLocalPosition{0.f};
  int mouthLayer = 8;
  glm::vec4 mouthColor{1.f};

  std::string ringPivotName = "RingPivot";
  std::string ringHolderName = "Ring";
  glm::vec3 ringPivotPosition{0.f};

  std::string keeperMarkName = "GoalKeeperPosition";
  glm::vec3 keeperMarkPosition{0.f};

  std::string effectsHolderName = "PSsParent";
  std::string keeperHolderName = "KeeperParent";
  std::string ballHolderName = "BallParent";

  int ballLayer = 12;
  std::vector<std::pair<int, int>> layersCollide;
  std::vector<std::pair<int, int>> layersIgnore;

  BallConfig ball;
  CharacterConfig defender;
  CharacterConfig keeper;
  EffectConfig hitGoal;
  EffectConfig hitPlayer;
  /// The shake and flash of a hit.
  JuiceDef juice;

  /// Folder of the character model files, relative to the asset folder.
  std::string modelDir = "models";
  /// The skin catalogue, relative to the asset folder.
  std::string skinTable = "tables/skins.tsv";
};

/// Reads `file`; throws ConfigError naming the file, the key and what was expected.
MatchConfig LoadMatchConfig(const std::filesystem::path& file);
/// Reads an already parsed file (tests give text directly).
MatchConfig ReadMatchConfig(const ConfigReader& root);

}  // namespace vt
