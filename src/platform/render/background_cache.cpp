#include "platform/render/background_cache.hpp"

#include "platform/base/log.hpp"
#include "platform/sdl/blend_fill.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vt::render {
namespace {

// Plain structs of floats and ints: equal bytes mean equal values.
template <typename T>
bool sameBytes(const T& a, const T& b) {
  // A byte difference between equal values, such as 0 and -0, costs just an extra repaint.
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void paint(Batcher& batcher, const BackgroundView& view, const Backdrop& backdrop) {
  batcher.begin(view.camera, view.light);
  backdrop.paint(batcher);
  batcher.flush();
}

}  // namespace

BackgroundCache::BackgroundCache(SDL_Renderer* renderer) : renderer_(renderer) {}

BackgroundCache::~BackgroundCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// Reuses the texture while the size matches. On failure texture_ is null, so the next call tries
// again whatever textureSize_ says.
bool BackgroundCache::ensureTexture(glm::ivec2 size) {
  if (texture_ && textureSize_ == size) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!texture_) {
    log::warn("render: no background texture ({}); drawing the backdrop every frame", SDL_GetError());
    return false;
  }
  textureSize_ = size;
  return true;
}

std::size_t BackgroundCache::heldBytes() const {
  if (runs_) return runs_->bytes();
  return texture_ ? static_cast<std::size_t>(textureSize_.x) * static_cast<std::size_t>(textureSize_.y) * 4 : 0;
}

bool BackgroundCache::holds(const BackgroundView& view, const Backdrop& backdrop) const {
  return held_ && view.viewport == heldView_.viewport && sameBytes(view.camera, heldView_.camera) &&
         sameBytes(view.light, heldView_.light) && backdrop.sameAs(*held_);
}

bool BackgroundCache::repaint(Batcher& batcher, const BackgroundView& view, std::shared_ptr<const Backdrop> backdrop) {
  // Forgotten before anything can fail: without a texture, holds() then stays false and the next
  // draw() tries again.
  held_.reset();
  runs_.reset();
  if (!ensureTexture(view.viewport)) return false;
  // Runs pay only where they can be written in one to one; more than a quarter of the texture's
  // bytes and the copy is kept.
  sdl::DirectSurface target;
  // Asked before the target changes, so it describes the surface the picture will land on and not
  // the texture.
  const bool compact = sdl::directSurface(renderer_, target) && target.viewport.w == view.viewport.x &&
                       target.viewport.h == view.viewport.y;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  paint(batcher, view, *backdrop);
  // Must run while the texture is still the target. runs_ is empty here, so heldBytes() gives the
  // texture's size: 540x960 takes 2073600 bytes and allows runs of 518400.
  if (compact) runs_ = RunPicture::read(renderer_, view.viewport, heldBytes() / 4);  // the texture's
  SDL_SetRenderTarget(renderer_, previous);
  if (runs_) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureSize_ = glm::ivec2(0);
  }
  heldView_ = view;
  // Sharing ownership keeps the backdrop alive for holds() to compare with in later frames.
  held_ = std::move(backdrop);
  ++redraws_;
  return true;
}

bool BackgroundCache::writeRuns(glm::ivec2 shift) {
  sdl::DirectSurface target;
  const glm::ivec2 size = runs_->size();
  if (!sdl::directSurface(renderer_, target) || target.viewport.w != size.x || target.viewport.h != size.y) return false;
  const SDL_Rect& bound = target.bound;
  // Nothing is visible, which counts as drawn; false would make draw() build a texture for no
  // gain.
  if (bound.w <= 0 || bound.h <= 0) return true;
  SDL_Surface* surface = target.surface;
  // The pitch is in bytes, so the row offset is added before the cast and the column offset, in
  // pixels, after it.
  auto* first = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + bound.y * surface->pitch) + bound.x;
  // The area is given relative to the viewport: with the viewport at x 10 and the bound at x 30,
  // writing starts at picture column 20.
  runs_->write(first, surface->pitch, {bound.x - target.viewport.x, bound.y - target.viewport.y, bound.w, bound.h}, shift);
  return true;
}

bool BackgroundCache::textureFromRuns() {
  const glm::ivec2 size = runs_->size();
  if (!ensureTexture(size)) return false;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(size.x));
  for (int y = 0; y < size.y; ++y) {
    const SDL_Rect row{0, y, size.x, 1};
    runs_->write(line.data(), size.x * 4, row, {0, 0});
    if (SDL_UpdateTexture(texture_, &row, line.data(), size.x * 4) != 0) return false;
  }
  // Dropped only after every row has arrived; if an update fails, the runs stay and draw() paints
  // directly.
  runs_.reset();
  return true;
}

void BackgroundCache::draw(Batcher& batcher, const BackgroundView& view, std::shared_ptr<const Backdrop> backdrop,
                           glm::ivec2 shift) {
  if (!backdrop) return;
  const bool held = holds(view, *backdrop) || repaint(batcher, view, backdrop);
  if (held && runs_ && writeRuns(shift)) return;
  if (held && (runs_ ? textureFromRuns() : texture_ != nullptr)) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    if (shift == glm::ivec2(0)) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    } else {
      copyShifted(shift);
    }
    return;
  }
  BackgroundView moved = view;
  if (shift != glm::ivec2(0)) {
    // Painted straight from where the shake puts the view; the uncovered edge is cleared.
    const float perPixel = 1.f / view.camera.pixelsPerUnit();
    moved.camera.position -= glm::vec3(static_cast<float>(shift.x), -static_cast<float>(shift.y), 0.f) * perPixel;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderFillRect(renderer_, nullptr);
    else SDL_RenderClear(renderer_);
  }
  paint(batcher, moved, *backdrop);
  ++redraws_;
}

void BackgroundCache::copyShifted(glm::ivec2 shift) {
  const glm::ivec2 size = textureSize_;
  // Leaves at least one column and row of the picture: at width 540, a shift of 600 becomes 539.
  const glm::ivec2 move = glm::clamp(shift, -(size - 1), size - 1);
  // Along each axis: the uncovered edge (the first or last row or column, stretched), then the
  // moved picture. Spans are {source start, source length, target start, target length}.
  struct Span {
    int from, fromLength, to, toLength;
  };
  // For length 10, a move of 3 gives {0, 1, 0, 3} and {0, 7, 3, 7}; a move of -3 gives {3, 7, 0,
  // 7} and {9, 1, 7, 3}. The targets fill the length without overlapping.
  auto spans = [](int length, int by) {
    std::vector<Span> out;
    if (by > 0) out.push_back({0, 1, 0, by});
    out.push_back({std::max(0, -by), length - std::abs(by), std::max(0, by), length - std::abs(by)});
    if (by < 0) out.push_back({length - 1, 1, length + by, -by});
    return out;
  };
  // A diagonal shift takes four copies, one of them a single corner pixel stretched over the
  // uncovered corner.
  for (const Span& x : spans(size.x, move.x)) {
    for (const Span& y : spans(size.y, move.y)) {
      const SDL_Rect from{x.from, y.from, x.fromLength, y.fromLength};
      const SDL_Rect to{x.to, y.to, x.toLength, y.toLength};
      SDL_RenderCopy(renderer_, texture_, &from, &to);
    }
  }
}

}  // namespace vt::render
