#pragma once
// Draws a scene's world through the render primitives, seen by the scene's Camera: the pitch
// behind everything, goal mouths with their goal, visible sprites, character models posed by
// their Animator, balls, trails and particle effects. The UI goes on top, drawn by the caller.
//
// The pass only reads the scene. What the scene does not keep itself (the particles of each
// ParticleEmitter, the recent path of each TrailRenderer) lives here and is moved on by advance(),
// which runs every frame even when nothing is drawn, so a frame drawn now and then still shows
// effects as they are.
#include "platform/base/random.hpp"
#include "platform/render/batcher.hpp"
#include "platform/render/goal.hpp"
#include "platform/render/particle_draw.hpp"
#include "platform/render/particles.hpp"
#include "platform/render/pitch.hpp"
#include "platform/render/trail.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace vt {
class GameObject;
class ParticleEmitter;
class Scene;
class TrailRenderer;
}  // namespace vt

namespace vt::render {

class ModelLibrary;

/// How one particle effect looks: its simulation (from the emitter's colour) and its drawing.
struct EffectLook {
  std::function<ParticleSystemDef(glm::vec4 color)> make;
  ParticleStyle style{};
};

struct ScenePassDef {
  /// The pitch; its area follows the camera's view and its goal line the goal mouth.
  PitchDef pitch{};
  /// A sprite whose object's name contains this is a goal mouth: drawn as the glowing strip with
  /// the goal's frame and net around it.
  std::string goalMouthName = "DestroyerCollider";
  /// The goal's frame and net; its rect is fitted around each goal mouth.
  GoalDef goal{};
  /// How far the goal's frame reaches past each end of the mouth.
  float goalSideMargin = 0.3f;
  /// How far the net reaches behind the mouth's back edge.
  float goalDepth = 1.4f;
  /// A MeshRenderer with this model name is drawn as a soccer ball of diameter 1 (before scale).
  std::string ballModelName = "Ball";
  /// Colour of a frame without a camera (with one, the pitch fills the view).
  glm::vec4 clearColor = rgb(46, 120, 52);
  /// The key light and ambient of the world.
  Light light{};
  /// Strength of the soft shadows under players and balls (0 for none).
  float shadowStrength = 0.3f;
  /// A ball lifted towards the camera looks this much bigger per world unit of lift, since an
  /// orthographic view shows no height of its own.
  float ballLiftGrowth = 0.05f;
  /// Share of a ball's lift that moves its shadow along the light; the rest would throw it too
  /// far from the ball to read as its own.
  float shadowLiftShare = 0.12f;
  /// Effects by the name of the emitter's object; others use `defaultEffect`.
  std::unordered_map<std::string, EffectLook> effects{};
  /// The look of any other one-shot effect.
  EffectLook defaultEffect{};
  /// The look of any other looping effect.
  EffectLook defaultLoopingEffect{};
};

/// The ScenePassDef defaults: the goal burst for one-shot effects, the glow for looping ones.
ScenePassDef defaultScenePassDef();

class ScenePass {
 public:
  /// `models` supplies the character models by name and must outlive the pass.
  explicit ScenePass(ModelLibrary& models, ScenePassDef def = defaultScenePassDef());
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  /// The settings; change them between frames (e.g. the pitch's centre circle).
  ScenePassDef& def() { return def_; }

  /// Moves the effects on by the scene's last frame of `gameSeconds` (its clock's deltaTime):
  /// starts, stops and simulates particle systems, follows trails. Call once after every frame.
  void advance(const Scene& scene, double gameSeconds);
  /// Draws the world over the whole of `renderer` at `viewport` pixels. Without an active
  /// Camera the frame is the clear colour.
  void draw(const Scene& scene, SDL_Renderer* renderer, glm::ivec2 viewport);

  /// Forgets what was made for `renderer` (call before destroying a renderer the pass drew into).
  void releaseTarget(SDL_Renderer* renderer);

  /// The scene's camera as it sees a target of `viewport` pixels.
  static Camera cameraFor(const Scene& scene, glm::ivec2 viewport);

  /// Particle systems followed at the moment (one per active emitter).
  std::size_t particleSystemCount() const { return emitters_.size(); }
  /// Trails followed at the moment (one per visible trail renderer).
  std::size_t trailCount() const { return trails_.size(); }
  /// Triangles submitted by the last draw, besides the background.
  std::size_t lastTriangleCount() const { return lastTriangles_; }
  /// How often the background (pitch and goals) has been drawn anew on `renderer`.
  int backgroundRedraws(SDL_Renderer* renderer) const;

 private:
  struct EmitterState;
  struct TrailState;

  struct Target;
  Target& targetFor(SDL_Renderer* renderer);
  const EffectLook& lookOf(const ParticleEmitter& emitter) const;
  void followEmitter(const ParticleEmitter& emitter, float dt);
  void followTrail(const TrailRenderer& trail, float dt);
  /// A ball with its shadow; one lifted towards the camera grows a little and its shadow fades.
  void drawLiftedBall(Batcher& batcher, const GameObject& ball, glm::vec4 tint) const;

  ModelLibrary& models_;
  ScenePassDef def_;
  /// What is kept per target (a batcher, the background): each holds textures of its renderer.
  std::unordered_map<SDL_Renderer*, std::unique_ptr<Target>> targets_;
  std::unordered_map<const ParticleEmitter*, std::unique_ptr<EmitterState>> emitters_;
  std::unordered_map<const TrailRenderer*, std::unique_ptr<TrailState>> trails_;
  std::set<std::string, std::less<>> missingModels_;
  std::size_t lastTriangles_ = 0;
  std::uint64_t advanceCount_ = 0;
  /// The effects' own draws: the scene's generator belongs to the game and must not be touched.
  Random random_{0x5ce7e};
};

}  // namespace vt::render
