#include "platform/render/scene_pass.hpp"

#include "platform/base/log.hpp"
#include "platform/render/color.hpp"
#include "platform/render/model_draw.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/model_loader.hpp"
#include "platform/render/shapes.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vt::render {

struct ScenePass::EmitterState {
  std::weak_ptr<GameObject> owner;
  // Borrowed from def_ and chosen once, when the state is made.
  const EffectLook* look = nullptr;
  glm::vec4 color{1.f};
  std::unique_ptr<ParticleSystem> system;
  // The emitter's play count at the last advance; a different value now means it was played again
  // since.
  int playCount = 0;
  std::uint64_t seen = 0;
};

struct ScenePass::Target {
  explicit Target(SDL_Renderer* renderer) : batcher(renderer), background(renderer) {}
  Batcher batcher;
  BackgroundCache background;
  ModelDrawer models;
};

struct ScenePass::TrailState {
  std::weak_ptr<GameObject> owner;
  Trail trail;
  std::uint64_t seen = 0;
};

namespace {

// An object that moves this far in one frame was placed, not flown: its trail starts afresh.
constexpr float kTrailJump = 4.f;

// The enabled components of one kind on active objects, in tree order, from the scene's registry.
template <typename T, typename Visit>
void forEachEnabled(const Scene& scene, const Visit& visit) {
  for (const T* c : scene.active<T>()) {
    if (c->enabled) visit(*c);
  }
}

TrailDef trailDefOf(const TrailRenderer& renderer) {
  TrailDef def;
  def.lifetime = renderer.time;
  def.startWidth = renderer.startWidth;
  def.startColor = renderer.startColor;
  def.endColor = fade(renderer.startColor, 0.f);
  return def;
}

// endColor needs no comparison, since trailDefOf derives it from startColor.
bool sameTrail(const TrailDef& a, const TrailDef& b) {
  return a.lifetime == b.lifetime && a.startWidth == b.startWidth && a.startColor == b.startColor;
}

// A clear colour and a viewport in one word.
std::uint64_t packed(SDL_Color color, glm::ivec2 viewport) {
  // Red, green and blue take the top 24 bits, the width starts at bit 20 and the height at bit 0,
  // so sides below 2^20 pixels do not overlap. Alpha is left out because the clear in draw() uses
  // 255 whatever the colour says.
  return (static_cast<std::uint64_t>(color.r) << 56) ^ (static_cast<std::uint64_t>(color.g) << 48) ^
         (static_cast<std::uint64_t>(color.b) << 40) ^ (static_cast<std::uint64_t>(viewport.x) << 20) ^
         static_cast<std::uint64_t>(viewport.y);
}

float largestScale(const GameObject& object) {
  // Absolute values make a mirrored object count by its size: a scale of (-2, 1, 1) gives 2.
  const glm::vec3 s = glm::abs(object.lossyScale());
  return std::max({s.x, s.y, s.z});
}

}  // namespace

ScenePass::ScenePass(ModelLibrary& models, ScenePassDef def) : models_(models), def_(std::move(def)) {}

ScenePass::~ScenePass() = default;

Camera ScenePass::cameraFor(const Scene& scene, glm::ivec2 viewport) {
  const auto* camera = scene.findObjectOfType<vt::Camera>();
  if (!camera) return Camera::forViewport({0.f, 0.f, -10.f}, 10.f, viewport);
  return Camera::forViewport(camera->gameObject().position() + glm::vec3(camera->shake, 0.f), camera->orthographicSize,
                             viewport);
}

Camera ScenePass::stillCameraFor(const Scene& scene, glm::ivec2 viewport) {
  const auto* camera = scene.findObjectOfType<vt::Camera>();
  if (!camera) return cameraFor(scene, viewport);
  // The view follows the target's shape, so nothing is stretched when the window is resized.
  return Camera::forViewport(camera->gameObject().position(), camera->orthographicSize, viewport);
}

ScenePass::Target& ScenePass::targetFor(SDL_Renderer* renderer) {
  auto& target = targets_[renderer];
  // Made on the first draw into this renderer. The map holds pointers, so the returned reference
  // survives the adding of other targets and ends with releaseTarget().
  if (!target) target = std::make_unique<Target>(renderer);
  return *target;
}

void ScenePass::releaseTarget(SDL_Renderer* renderer) { targets_.erase(renderer); }

int ScenePass::backgroundRedraws(SDL_Renderer* renderer) const {
  auto it = targets_.find(renderer);
  return it == targets_.end() ? 0 : it->second->background.redrawCount();
}

const EffectLook& ScenePass::lookOf(const ParticleEmitter& emitter) const {
  // A look registered under the object's name wins; the looping flag only picks between the two
  // defaults.
  if (auto it = def_.effects.find(emitter.gameObject().name()); it != def_.effects.end()) return it->second;
  return emitter.looping ? def_.defaultLoopingEffect : def_.defaultEffect;
}

// ---- advance ----

void ScenePass::advance(const Scene& scene, double gameSeconds) {
  // Raised before the visits, so the states visited in this call carry a stamp that no earlier one
  // has.
  ++advanceCount_;
  const float dt = static_cast<float>(gameSeconds);
  // Only emitters draw from the pass's generator, so they keep their tree order among themselves.
  forEachEnabled<ParticleEmitter>(scene, [&](const ParticleEmitter& e) { followEmitter(e, dt); });
  forEachEnabled<TrailRenderer>(scene, [&](const TrailRenderer& t) { followTrail(t, dt); });
  // What was not seen has left the active tree: its particles and trail go with it.
  std::erase_if(emitters_, [&](const auto& entry) { return entry.second->seen != advanceCount_; });
  std::erase_if(trails_, [&](const auto& entry) { return entry.second->seen != advanceCount_; });
}

void ScenePass::followEmitter(const ParticleEmitter& emitter, float dt) {
  GameObject& object = emitter.gameObject();
  auto& state = emitters_[&emitter];
  // An owner that is gone locks to null and a reused address gives another object; in both cases
  // the old state is replaced.
  const bool fresh = !state || state->owner.lock().get() != &object;
  // A fresh state has no earlier count to compare with, so an emitter already emitting counts as
  // newly played. Several plays between two advances, say from count 3 to 5, start the system
  // once.
  const bool newPlay = fresh ? emitter.isEmitting() : emitter.playCount() != state->playCount;
  if (fresh) {
    state = std::make_unique<EmitterState>();
    state->owner = object.handle();
    state->look = &lookOf(emitter);
  }
  state->seen = advanceCount_;
  state->playCount = emitter.playCount();
  // The system is rebuilt only at the start of a play in another colour, so a colour change in
  // mid-play leaves the flying particles alone. Looping, duration, burst count and lifetime are
  // read from the emitter only here.
  if (!state->system || (newPlay && state->color != emitter.startColor)) {
    ParticleSystemDef def = state->look->make ? state->look->make(emitter.startColor) : ParticleSystemDef{};
    def.looping = emitter.looping;
    def.duration = emitter.duration;
    if (!emitter.looping) def.burstCount = emitter.burstCount;
    // Particles die before the effect's object goes back to its pool.
    def.lifetime.y = std::min(def.lifetime.y, emitter.maxLifetime);
    // Keeps the range in order after the cap: 0.4 to 0.6 with a maxLifetime of 0.3 becomes 0.3 to
    // 0.3.
    def.lifetime.x = std::min(def.lifetime.x, def.lifetime.y);
    state->system = std::make_unique<ParticleSystem>(def, random_);
    state->color = emitter.startColor;
  }
  ParticleSystem& system = *state->system;
  system.setPosition(object.position());
  // The burst goes out in the simulate() below, so the position has to be set before it.
  if (newPlay) system.play();
  system.simulate(dt);
  // Checked after simulate(), so a play that has already ended on the emitter still puts out its
  // burst before the system stops.
  if (!emitter.isEmitting() && system.isEmitting()) system.stop();
}

void ScenePass::followTrail(const TrailRenderer& renderer, float dt) {
  GameObject& object = renderer.gameObject();
  auto& state = trails_[&renderer];
  const TrailDef def = trailDefOf(renderer);
  // Changed trail settings also start a new, empty trail, because a Trail is built for one
  // definition.
  if (!state || state->owner.lock().get() != &object || !sameTrail(state->trail.def(), def)) {
    state = std::make_unique<TrailState>(TrailState{object.handle(), Trail(def), 0});
  }
  state->seen = advanceCount_;
  const glm::vec3 position = object.position();
  Trail& trail = state->trail;
  // Clearing before the update keeps a placed object from dragging a streak across the view: a
  // move of 5 units starts afresh, one of 3 goes on.
  if (trail.hasHead() && glm::distance(trail.head(), position) > kTrailJump) trail.clear();
  trail.update(position, dt);
}

// ---- draw ----

void ScenePass::draw(const Scene& scene, SDL_Renderer* renderer, glm::ivec2 viewport, const SDL_Rect& cover) {
  lastTriangles_ = 0;
  const auto clear = [&] {
    const SDL_Color color = toSdlColor(def_.clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    // A clear ignores the clip: a frame drawn only in part fills its part instead.
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderFillRect(renderer, nullptr);
    else SDL_RenderClear(renderer);
  };
  if (!scene.findObjectOfType<vt::Camera>()) {
    clear();
    lastKey_ = std::hash<std::uint64_t>{}(packed(toSdlColor(def_.clearColor), viewport));
    return;
  }

  std::vector<const SpriteRenderer*> claimed, sprites;
  std::vector<const MeshRenderer*> meshes;
  std::vector<const Trail*> trails;
  std::vector<const EmitterState*> effects;
  forEachEnabled<SpriteRenderer>(scene, [&](const SpriteRenderer& s) {
    (def_.claimsSprite && def_.claimsSprite(s.gameObject()) ? claimed : sprites).push_back(&s);
  });
  forEachEnabled<MeshRenderer>(scene, [&](const MeshRenderer& m) {
    if (m.gameObject().layer() != def_.hiddenLayer) meshes.push_back(&m);
  });
  // Effects draw in tree order, so overlapping ones always stack the same way.
  forEachEnabled<TrailRenderer>(scene, [&](const TrailRenderer& t) {
    if (auto it = trails_.find(&t); it != trails_.end() && it->second->owner.lock().get() == &t.gameObject()) {
      trails.push_back(&it->second->trail);
    }
  });
  forEachEnabled<ParticleEmitter>(scene, [&](const ParticleEmitter& e) {
    if (auto it = emitters_.find(&e); it != emitters_.end() && it->second->owner.lock().get() == &e.gameObject()) {
      effects.push_back(it->second.get());
    }
  });
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });

  Target& target = targetFor(renderer);
  Batcher& batcher = target.batcher;
  const Camera camera = cameraFor(scene, viewport);
  const Camera still = stillCameraFor(scene, viewport);

  // A backdrop covers the whole view, so only a frame without one is cleared. A shaking view
  // keeps the still backdrop and moves its picture by whole pixels, the world's way (its y is up).
  std::shared_ptr<const Backdrop> backdrop = def_.backdrop ? def_.backdrop({still, claimed}) : nullptr;
  const glm::vec2 moved = (glm::vec2(still.position) - glm::vec2(camera.position)) * still.pixelsPerUnit();
  const glm::ivec2 shift(static_cast<int>(std::lround(moved.x)), -static_cast<int>(std::lround(moved.y)));
  // What lies under the scene: the backdrop's picture, which changes only when it is painted
  // again, where the shake puts it; or the clear colour.
  std::uint64_t under = packed(toSdlColor(def_.clearColor), viewport);
  if (backdrop) {
    target.background.draw(batcher, {viewport, still, def_.light}, std::move(backdrop), shift);
    under = (static_cast<std::uint64_t>(target.background.redrawCount()) << 32) ^
            (static_cast<std::uint64_t>(shift.x & 0xffff) << 16) ^ static_cast<std::uint64_t>(shift.y & 0xffff);
  } else {
    clear();
  }

  batcher.begin(camera, def_.light);

  for (const SpriteRenderer* sprite : sprites) {
    drawSprite(batcher, sprite->gameObject().worldMatrix(), sprite->size, sprite->color,
               sprite->shape == SpriteShape::Circle ? FlatShape::Circle : FlatShape::Rect, Layer::Ground);
  }

  for (const MeshRenderer* mesh : meshes) {
    const GameObject& object = mesh->gameObject();
    const glm::mat4& world = object.worldMatrix();
    if (auto drawer = def_.meshDrawers.find(mesh->modelName); drawer != def_.meshDrawers.end()) {
      drawer->second(batcher, *mesh);
      continue;
    }
    if (missingModels_.count(mesh->modelName)) continue;
    try {
      const ModelAsset& model = models_.get(mesh->modelName);
      AnimationState pose;
      if (const auto* animator = object.getComponent<Animator>()) {
        pose = {animator->state(), animator->GetFloat("Speed_f"), animator->stateTime()};
      }
      if (def_.shadowStrength > 0) drawShadow(batcher, object.position(), 0.3f * largestScale(object), def_.shadowStrength);
      target.models.draw(batcher, model, world, pose);
    } catch (const ModelError& e) {
      missingModels_.insert(mesh->modelName);
      log::warn("render: model \"{}\" is not drawn: {}", mesh->modelName, e.what());
    }
  }

  for (const Trail* trail : trails) drawTrail(batcher, *trail);
  for (const EmitterState* effect : effects) drawParticles(batcher, *effect->system, effect->look->style);

  lastTriangles_ = batcher.pendingTriangles();
  batcher.setCover(cover);
  batcher.flush();
  target.models.endFrame();
  lastKey_ = batcher.lastDrawKey() ^ (under * 0x9e3779b97f4a7c15ULL) ^ (static_cast<std::uint64_t>(viewport.x) << 48) ^
             (static_cast<std::uint64_t>(viewport.y) << 32);
}

}  // namespace vt::render
