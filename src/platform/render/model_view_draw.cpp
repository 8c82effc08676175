#include "platform/render/model_view_draw.hpp"

#include "platform/base/log.hpp"
#include "platform/render/animation.hpp"
#include "platform/render/batcher.hpp"
#include "platform/render/color.hpp"
#include "platform/render/model_draw.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/model_loader.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/sdl/render_target_scope.hpp"

#include <SDL2/SDL_error.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt::render {

struct ModelViewDrawer::Placed {
  const ModelAsset* model;
  glm::mat4 world;
  AnimationState pose;

  // Same picture: idle models look the same whatever the time in their state.
  bool operator==(const Placed& o) const {
    const bool running = pose.state == kRunningState || o.pose.state == kRunningState;
    return model == o.model && world == o.world && pose.state == o.pose.state &&
           (!running || (pose.speed == o.pose.speed && pose.time == o.pose.time));
  }
};

struct ModelViewDrawer::Target {
  explicit Target(SDL_Renderer* renderer) : batcher(renderer) {}
  ~Target() {
    if (texture) SDL_DestroyTexture(texture);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  Batcher batcher;
  /// Scratch picture shared by every view on this renderer; only grows.
  SDL_Texture* texture = nullptr;
  glm::ivec2 textureSize{0, 0};
  /// Set once a texture could not be made: this renderer draws in place from then on.
  bool inPlace = false;
  /// What the texture holds: the models last drawn into it and at what size. Still models seen
  /// again are copied, not drawn again.
  std::vector<Placed> drawn;
  glm::ivec2 drawnSize{0, 0};
};


namespace {

// The clip, blend mode and draw colour of the target, put back when the scope ends.
class StateScope {
 public:
  explicit StateScope(SDL_Renderer* renderer) : renderer_(renderer) {
    clipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_GetRenderDrawBlendMode(renderer_, &blend_);
    SDL_GetRenderDrawColor(renderer_, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
  }
  ~StateScope() {
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
  }
  StateScope(const StateScope&) = delete;
  StateScope& operator=(const StateScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Rect clip_{};
  bool clipped_ = false;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  SDL_Color colour_{};
};

struct Bounds {
  glm::vec2 lo{std::numeric_limits<float>::max()};
  glm::vec2 hi{std::numeric_limits<float>::lowest()};
};

// The standing bounds rather than the posed ones, so a running model does not breathe in size.
void grow(Bounds& bounds, const ModelAsset& model, const glm::mat4& world) {
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local((corner & 1) ? model.boundsMax.x : model.boundsMin.x,
                          (corner & 2) ? model.boundsMax.y : model.boundsMin.y,
                          (corner & 4) ? model.boundsMax.z : model.boundsMin.z);
    const glm::vec2 p(world * glm::vec4(local, 1.f));
    bounds.lo = glm::min(bounds.lo, p);
    bounds.hi = glm::max(bounds.hi, p);
  }
}

// A camera that shows `bounds`, centred and scaled to `fill`, in the pixels `origin`..`origin +
// size` of its target.
Camera fitCamera(const Bounds& bounds, glm::vec2 origin, glm::vec2 size, float fill) {
  const glm::vec2 extent = glm::max(bounds.hi - bounds.lo, glm::vec2(1e-3f));
  const float pixelsPerUnit = std::min(size.x / extent.x, size.y / extent.y) * fill;
  const glm::ivec2 viewport(std::max(1, static_cast<int>(std::ceil(size.x))), std::max(1, static_cast<int>(std::ceil(size.y))));
  // The camera's centre pixel is the viewport's; move it so the bounds' centre lands on the region's.
  const glm::vec2 shift = (origin + size * 0.5f - glm::vec2(viewport) * 0.5f) / pixelsPerUnit;
  const glm::vec2 centre = (bounds.lo + bounds.hi) * 0.5f;
  const float halfHeight = static_cast<float>(viewport.y) / (2.f * pixelsPerUnit);
  return Camera::forViewport({centre.x - shift.x, centre.y + shift.y, -10.f}, halfHeight, viewport);
}

// The pixels of a `pixels`-sized picture that models fitted by fitCamera can cover: their
// standing bounds, with room for limbs that swing out of them.
SDL_Rect modelsRect(const Bounds& bounds, glm::ivec2 pixels, float fill) {
  constexpr float kSwingRoom = 0.15f;
  const glm::vec2 size(pixels);
  const glm::vec2 extent = glm::max(bounds.hi - bounds.lo, glm::vec2(1e-3f));
  const float pixelsPerUnit = std::min(size.x / extent.x, size.y / extent.y) * fill;
  const glm::vec2 half = extent * pixelsPerUnit * (0.5f + kSwingRoom);
  const glm::ivec2 lo = glm::clamp(glm::ivec2(glm::floor(size * 0.5f - half)), glm::ivec2(0), pixels);
  const glm::ivec2 hi = glm::clamp(glm::ivec2(glm::ceil(size * 0.5f + half)), glm::ivec2(0), pixels);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

ModelViewDrawer::ModelViewDrawer(ModelLibrary& models, ModelViewDrawDef def) : models_(models), def_(def) {}

ModelViewDrawer::~ModelViewDrawer() = default;

ModelViewDrawer::Target& ModelViewDrawer::targetFor(SDL_Renderer* renderer) {
  auto& target = targets_[renderer];
  if (!target) target = std::make_unique<Target>(renderer);
  return *target;
}

void ModelViewDrawer::releaseTarget(SDL_Renderer* renderer) { targets_.erase(renderer); }

ModelViewDrawDef& ModelViewDrawer::def() {
  // New settings make new pictures.
  for (auto& [renderer, target] : targets_) target->drawn.clear();
  return def_;
}

void ModelViewDrawer::collect(const GameObject& object, std::vector<Placed>& out) {
  for (const auto& component : object.components()) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get());
    if (!mesh || !mesh->enabled || missingModels_.count(mesh->modelName)) continue;
    try {
      Placed placed{&models_.get(mesh->modelName), object.worldMatrix(), {}};
      if (const auto* animator = object.getComponent<Animator>()) {
        placed.pose = {animator->state(), animator->GetFloat("Speed_f"), animator->stateTime()};
      }
      out.push_back(std::move(placed));
    } catch (const ModelError& e) {
      missingModels_.insert(mesh->modelName);
      log::warn("render: model \"{}\" is not shown in the UI: {}", mesh->modelName, e.what());
    }
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) collect(*child, out);
  }
}

bool ModelViewDrawer::ensureTexture(Target& target, glm::ivec2 size) {
  if (target.inPlace) return false;
  if (target.texture && size.x <= target.textureSize.x && size.y <= target.textureSize.y) return true;
  SDL_Renderer* renderer = target.batcher.renderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const glm::ivec2 grown = glm::max(size, target.textureSize);
  const bool fits = (info.max_texture_width <= 0 || grown.x <= info.max_texture_width) &&
                    (info.max_texture_height <= 0 || grown.y <= info.max_texture_height);
  // Too big a view for one texture is drawn in place this time only.
  if (!fits) return false;
  if (target.texture) SDL_DestroyTexture(target.texture);
  target.texture = nullptr;
  target.textureSize = {0, 0};
  target.drawn.clear();
  if (SDL_RenderTargetSupported(renderer)) {
    target.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, grown.x, grown.y);
  }
  if (!target.texture) {
    log::warn("render: no texture for models in the UI ({}); they are drawn in place, without fading",
              SDL_GetError());
    target.inPlace = true;
    return false;
  }
  target.textureSize = grown;
  return true;
}

void ModelViewDrawer::draw(SDL_Renderer* renderer, const GameObject& holder, const ModelViewPlace& place) {
  lastModels_ = 0;
  if (place.rect.w <= 0 || place.rect.h <= 0 || place.clip.w <= 0 || place.clip.h <= 0) return;
  const float opacity = std::clamp(place.alpha * place.tint.a, 0.f, 1.f);
  if (opacity <= 0.f) return;

  std::vector<Placed> placed;
  collect(holder, placed);
  if (placed.empty()) return;
  Bounds bounds;
  for (const Placed& p : placed) grow(bounds, *p.model, p.world);
  lastModels_ = placed.size();

  Target& target = targetFor(renderer);
  Batcher& batcher = target.batcher;
  auto drawAll = [&](const Camera& camera, const Light& light) {
    batcher.begin(camera, light);
    for (const Placed& p : placed) drawModel(batcher, *p.model, p.world, p.pose);
    batcher.flush();
  };

  StateScope state(renderer);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  const glm::ivec2 pixels(static_cast<int>(std::ceil(place.rect.w * scaleX)), static_cast<int>(std::ceil(place.rect.h * scaleY)));

  if (def_.offscreen && ensureTexture(target, pixels)) {
    if (pixels != target.drawnSize || placed != target.drawn) {
      sdl::TargetScope scope(renderer, target.texture);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderClear(renderer);
      drawAll(fitCamera(bounds, {0.f, 0.f}, glm::vec2(pixels), def_.fill), def_.light);
      target.drawn = placed;
      target.drawnSize = pixels;
    }
    const SDL_Color tint = toSdlColor({glm::vec3(place.tint), opacity});
    SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(target.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(target.texture, tint.a);
    // Copied pixel for pixel (a stretched copy would blur the edges), and only the part the models
    // can cover: blending the empty rest costs the software renderer as much as a picture.
    const SDL_Rect source = modelsRect(bounds, pixels, def_.fill);
    const SDL_FRect dest{(std::round(place.rect.x * scaleX) + static_cast<float>(source.x)) / scaleX,
                         (std::round(place.rect.y * scaleY) + static_cast<float>(source.y)) / scaleY,
                         static_cast<float>(source.w) / scaleX, static_cast<float>(source.h) / scaleY};
    SDL_RenderSetClipRect(renderer, &place.clip);
    SDL_RenderCopyF(renderer, target.texture, &source, &dest);
    return;
  }

  // In place the tint goes through the light: every shade is linear in the light's colours.
  Light light = def_.light;
  light.ambient *= glm::vec3(place.tint);
  light.keyColor *= glm::vec3(place.tint);
  SDL_RenderSetClipRect(renderer, &place.clip);
  drawAll(fitCamera(bounds, {place.rect.x, place.rect.y}, {place.rect.w, place.rect.h}, def_.fill), light);
}

}  // namespace vt::render
