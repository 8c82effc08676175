#pragma once
// Draws a scene's world through the render primitives, seen by the scene's Camera: the game's
// backdrop behind everything, visible sprites, character models posed by their Animator (or drawn
// by the game's own code, by model name), trails and particle effects. The UI goes on top, drawn
// by the caller.
//
// The pass only reads the scene. What the scene does not keep itself (the particles of each
// ParticleEmitter, the recent path of each TrailRenderer) lives here and is moved on by advance(),
// which runs every frame even when nothing is drawn, so a frame drawn now and then still shows
// effects as they are.
#include "platform/base/random.hpp"
#include "platform/render/background_cache.hpp"
#include "platform/render/batcher.hpp"
#include "platform/render/particle_draw.hpp"
#include "platform/render/particles.hpp"
#include "platform/render/trail.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

namespace vt {
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class Scene;
class SpriteRenderer;
class TrailRenderer;
}  // namespace vt

namespace vt::render {

class ModelLibrary;

/// How one particle effect looks: its simulation (from the emitter's colour) and its drawing.
struct EffectLook {
  std::function<ParticleSystemDef(glm::vec4 color)> make;
  ParticleStyle style{};
};

/// What a frame's backdrop is made from.
struct BackdropFrame {
  /// The camera the frame is seen through.
  const Camera& camera;
  /// The sprites claimed for the backdrop (ScenePassDef::claimsSprite), in tree order.
  std::span<const SpriteRenderer* const> sprites;
};

/// Draws a MeshRenderer by the game's own code instead of as a loaded model; the renderer gives
/// the object (and so its world transform) and the tint.
using MeshDrawer = std::function<void(Batcher& batcher, const MeshRenderer& mesh)>;

struct ScenePassDef {
  /// Describes each frame's backdrop, which covers the whole view and is kept in a texture until
  /// it changes. Without one, or when it gives none, the frame is cleared to `clearColor` first.
  std::function<std::shared_ptr<const Backdrop>(const BackdropFrame& frame)> backdrop{};
  /// True for the objects whose sprites belong to the backdrop: they go to `backdrop` and are not
  /// drawn as sprites. Without it every sprite is drawn as one.
  std::function<bool(const GameObject& object)> claimsSprite{};
  /// Meshes drawn by the game's own code, by model name; other names are models of the library.
  std::unordered_map<std::string, MeshDrawer> meshDrawers{};
  /// Objects on this layer are left out (models the UI shows in its own views); -1 leaves none out.
  int hiddenLayer = -1;
  /// Colour of a frame without a camera or without a backdrop.
  glm::vec4 clearColor{0.f, 0.f, 0.f, 1.f};
  /// The key light and ambient of the world.
  Light light{};
  /// Strength of the soft shadows under character models (0 for none).
  float shadowStrength = 0.3f;
  /// Effects by the name of the emitter's object; others use `defaultEffect`.
  std::unordered_map<std::string, EffectLook> effects{};
  /// The look of any other one-shot effect (without one, a plain default system).
  EffectLook defaultEffect{};
  /// The look of any other looping effect.
  EffectLook defaultLoopingEffect{};
};

class ScenePass {
 public:
  /// `models` supplies the character models by name and must outlive the pass.
  explicit ScenePass(ModelLibrary& models, ScenePassDef def = {});
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  /// The settings; change them between frames.
  ScenePassDef& def() { return def_; }

  /// Moves the effects on by the scene's last frame of `gameSeconds` (its clock's deltaTime):
  /// starts, stops and simulates particle systems, follows trails. Call once after every frame.
  void advance(const Scene& scene, double gameSeconds);
  /// Draws the world over the whole of `renderer` at `viewport` pixels. Without an active
  /// Camera the frame is the clear colour.
  /// `cover`: whole pixels that something opaque drawn over the world afterwards covers (see
  /// Batcher::setCover), or empty.
  void draw(const Scene& scene, SDL_Renderer* renderer, glm::ivec2 viewport, const SDL_Rect& cover = {});

  /// Forgets what was made for `renderer` (call before destroying a renderer the pass drew into).
  void releaseTarget(SDL_Renderer* renderer);

  /// The scene's camera as it sees a target of `viewport` pixels, moved by its shake.
  static Camera cameraFor(const Scene& scene, glm::ivec2 viewport);
  /// The same camera without its shake: where the backdrop is painted from.
  static Camera stillCameraFor(const Scene& scene, glm::ivec2 viewport);

  /// Particle systems followed at the moment (one per active emitter).
  std::size_t particleSystemCount() const { return emitters_.size(); }
  /// Trails followed at the moment (one per visible trail renderer).
  std::size_t trailCount() const { return trails_.size(); }
  /// Triangles submitted by the last draw, besides the background.
  std::size_t lastTriangleCount() const { return lastTriangles_; }
  /// A digest of what the last draw put on its target: the same key, the same pixels.
  std::uint64_t lastDrawKey() const { return lastKey_; }
  /// How often the backdrop has been painted anew on `renderer`.
  int backgroundRedraws(SDL_Renderer* renderer) const;

 private:
  struct EmitterState;
  struct TrailState;

  struct Target;
  Target& targetFor(SDL_Renderer* renderer);
  const EffectLook& lookOf(const ParticleEmitter& emitter) const;
  void followEmitter(const ParticleEmitter& emitter, float dt);
  void followTrail(const TrailRenderer& trail, float dt);

  ModelLibrary& models_;
  ScenePassDef def_;
  /// What is kept per target (a batcher, the background): each holds textures of its renderer.
  std::unordered_map<SDL_Renderer*, std::unique_ptr<Target>> targets_;
  std::unordered_map<const ParticleEmitter*, std::unique_ptr<EmitterState>> emitters_;
  std::unordered_map<const TrailRenderer*, std::unique_ptr<TrailState>> trails_;
  std::set<std::string, std::less<>> missingModels_;
  std::size_t lastTriangles_ = 0;
  std::uint64_t lastKey_ = 0;
  std::uint64_t advanceCount_ = 0;
  /// The effects' own draws: the scene's generator belongs to the game and must not be touched.
  Random random_{0x5ce7e};
};

}  // namespace vt::render
