#include "platform/render/background_cache.hpp"

#include "platform/base/log.hpp"

#include <cstring>
#include <type_traits>

namespace vt::render {
namespace {

// Plain structs of floats and ints: equal bytes mean equal definitions.
template <typename T>
bool sameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool sameGoal(const GoalView& a, const GoalView& b) {
  return sameBytes(a.mouth, b.mouth) && a.color == b.color && sameBytes(a.goal, b.goal);
}

}  // namespace

bool BackgroundDef::operator==(const BackgroundDef& other) const {
  if (viewport != other.viewport || !sameBytes(camera, other.camera) || !sameBytes(light, other.light) ||
      !sameBytes(pitch, other.pitch) || goals.size() != other.goals.size()) {
    return false;
  }
  for (std::size_t i = 0; i < goals.size(); ++i) {
    if (!sameGoal(goals[i], other.goals[i])) return false;
  }
  return true;
}

void drawBackground(Batcher& batcher, const BackgroundDef& def) {
  drawPitch(batcher, def.pitch);
  for (const GoalView& goal : def.goals) {
    drawGoal(batcher, goal.goal);
    drawGoalMouth(batcher, goal.mouth, goal.color);
  }
}

BackgroundCache::BackgroundCache(SDL_Renderer* renderer) : renderer_(renderer) {}

BackgroundCache::~BackgroundCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool BackgroundCache::ensureTexture(glm::ivec2 size) {
  if (texture_ && textureSize_ == size) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  valid_ = false;
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!texture_) {
    log::warn("render: no background texture ({}); drawing the pitch every frame", SDL_GetError());
    return false;
  }
  textureSize_ = size;
  return true;
}

void BackgroundCache::draw(Batcher& batcher, const BackgroundDef& def) {
  if (!ensureTexture(def.viewport)) {
    batcher.begin(def.camera, def.light);
    drawBackground(batcher, def);
    batcher.flush();
    ++redraws_;
    return;
  }
  if (!valid_ || !(held_ == def)) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batcher.begin(def.camera, def.light);
    drawBackground(batcher, def);
    batcher.flush();
    SDL_SetRenderTarget(renderer_, previous);
    held_ = def;
    valid_ = true;
    ++redraws_;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace vt::render
