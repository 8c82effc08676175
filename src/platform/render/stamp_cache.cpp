/*
 * Draws repeated blended shapes by rendering each one once and copying the image afterwards. A
 * caller asks accepts or acceptsFlat first, then calls draw or drawFlat, and draws the triangles
 * itself when either step says false. Both draw calls use place to separate where a shape lies
 * from its form, so the same form finds the same entry wherever it moves; copy looks it up and
 * goes through make and capture on a miss. Calling endFrame once per frame is what lets unused
 * stamps expire.
 */
#include "platform/render/stamp_cache.hpp"

#include "platform/base/log.hpp"
#include "platform/sdl/render_target_scope.hpp"

#include <SDL2/SDL_error.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace vt::render {
namespace {

// Bigger quads are rare and not worth the memory; they are drawn as triangles.
constexpr int kMaxSide = 512;

// SDL's cut of a coordinate to a whole pixel; for coordinates that are not negative it is floor.
int whole(float v) { return static_cast<int>(v); }

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// Covers the fields that Key's equality compares, so equal keys hash alike. A field missing here
// would only cost collisions, but one missing from the equality would hand out the wrong stamp.
std::size_t StampCache::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<const void*>{}(key.texture);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  for (int v : key.corners) mix(std::hash<int>{}(v));
  for (float v : key.uv) mix(std::hash<float>{}(v));
  mix(key.alpha);
  mix(key.multiplied);
  mix(key.colour);
  return h;
}

// At least one frame is kept, since with 0 endFrame would drop the stamps drawn in the very frame
// it closes.
StampCache::StampCache(SDL_Renderer* renderer, int keepFrames)
    : renderer_(renderer), keepFrames_(std::max(1, keepFrames)), available_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

// Entry does not free its texture, so whatever removes an entry has to destroy the stamp as well,
// here and in endFrame.
StampCache::~StampCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.stamp);
}

bool StampCache::wholePixelRaster(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  // At another scale SDL multiplies coordinates before they become pixels, so cutting the unscaled
  // ones in place would no longer match what the triangles cover.
  return scaleX == 1.f && scaleY == 1.f;
}

bool StampCache::accepts(const SDL_Vertex (&a)[3], const SDL_Vertex (&b)[3]) const {
  if (!available_) return false;
  for (const SDL_Vertex* tri : {a, b}) {
    for (int i = 0; i < 3; ++i) {
      // Left of or above the origin SDL's cut is not a floor, and the shape would change.
      if (!(tri[i].position.x >= 0.f && tri[i].position.y >= 0.f)) return false;
      // Infinity stops here and NaN fails the comparison above, so whole() only casts values that
      // fit an int.
      if (tri[i].position.x > 1e6f || tri[i].position.y > 1e6f) return false;
      // A copy has a single colour and alpha mod, so a gradient cannot be reproduced from a white
      // stamp.
      if (!sameColour(tri[i].color, a[0].color)) return false;
    }
  }
  return true;
}

// Corners with x from 10.2 to 42.7 become 10 and 42: offsets 0 and 32, in bounds 33 wide starting
// at 10. The same shape from 110.9 to 142.3 gives offsets 0 and 32 again, hence the same key. The
// span must not be empty, as its first corner seeds the bounds.
bool StampCache::place(std::span<const SDL_Vertex> v, Key& key, SDL_Rect& bounds) {
  int minX = whole(v[0].position.x), minY = whole(v[0].position.y), maxX = minX, maxY = minY;
  for (const SDL_Vertex& corner : v) {
    minX = std::min(minX, whole(corner.position.x));
    minY = std::min(minY, whole(corner.position.y));
    maxX = std::max(maxX, whole(corner.position.x));
    maxY = std::max(maxY, whole(corner.position.y));
  }
  // Triangles cover pixels up to, not including, their largest corner; one more is spare.
  bounds = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  // Only this shape falls back to triangles; the cache stays available for others.
  if (bounds.w > kMaxSide || bounds.h > kMaxSide) return false;
  key.corners.resize(2 * v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    key.corners[2 * i] = whole(v[i].position.x) - minX;
    key.corners[2 * i + 1] = whole(v[i].position.y) - minY;
  }
  return true;
}

bool StampCache::draw(SDL_Texture* texture, const SDL_Vertex (&a)[3], const SDL_Vertex (&b)[3]) {
  const SDL_Vertex corners[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
  Key key;
  SDL_Rect at{};
  if (!place(corners, key, at)) return false;
  key.texture = texture;
  key.uv.resize(12);
  for (std::size_t i = 0; i < 6; ++i) {
    key.uv[2 * i] = corners[i].tex_coord.x;
    key.uv[2 * i + 1] = corners[i].tex_coord.y;
  }
  const SDL_Color colour = a[0].color;
  // Multiplying keeps the target's alpha where blending would raise it, so only on the screen.
  key.multiplied = colour.r == 0 && colour.g == 0 && colour.b == 0 && !SDL_GetRenderTarget(renderer_);
  // White stamps keep 0 here, so one stamp serves every colour and alpha through the mods.
  // Multiplied stamps have the alpha baked in and need one stamp per alpha, which is also why they
  // are copied with a neutral white mod.
  key.alpha = key.multiplied ? colour.a : 0;
  return copy(key, at, key.multiplied ? SDL_Color{255, 255, 255, 255} : colour);
}

bool StampCache::acceptsFlat(std::span<const SDL_Vertex> v) const {
  if (!available_ || v.empty() || v.size() % 3 != 0) return false;
  if (v[0].color.a == 0 || v[0].color.a == 255) return false;  // nothing to blend
  for (const SDL_Vertex& corner : v) {
    if (!(corner.position.x >= 0.f && corner.position.y >= 0.f)) return false;
    if (corner.position.x > 1e6f || corner.position.y > 1e6f) return false;
    if (!sameColour(corner.color, v[0].color)) return false;
  }
  return true;
}

// Leaves the key's texture null and its uv empty; capture tells flat shapes from textured ones by
// that null.
bool StampCache::drawFlat(std::span<const SDL_Vertex> v) {
  Key key;
  SDL_Rect at{};
  if (!place(v, key, at)) return false;
  const SDL_Color c = v[0].color;
  // The stamp holds the colour itself, so each colour needs its own. Red 10, green 20, blue 30 and
  // alpha 128 pack to 0x0A141E80, which capture unpacks by the same shifts.
  key.colour = (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | c.a;
  return copy(key, at, {255, 255, 255, 255});
}

bool StampCache::copy(const Key& key, const SDL_Rect& at, SDL_Color mod) {
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    Entry made;
    // A failed make adds no entry, so a null stamp is never stored.
    if (!make(key, at.w, at.h, made)) return false;
    entry = entries_.emplace(key, made).first;
  }
  entry->second.lastFrame = frame_;
  // The mods stay on the texture and one stamp may serve several colours, so they are set before
  // each copy.
  SDL_SetTextureColorMod(entry->second.stamp, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(entry->second.stamp, mod.a);
  // The stamp was made with the size place returned for this same key, so the copy is not
  // stretched.
  return SDL_RenderCopy(renderer_, entry->second.stamp, nullptr, &at) == 0;
}

// On success the caller owns the returned texture; on failure nothing is left to free.
SDL_Texture* StampCache::capture(const Key& key, int width, int height) {
  SDL_Texture* stamp = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!stamp) {
    log::warn("render: no {}x{} stamp texture ({}); shadows drawn as triangles", width, height, SDL_GetError());
    return nullptr;
  }
  std::vector<SDL_Vertex> local(key.corners.size() / 2);
  for (std::size_t i = 0; i < local.size(); ++i) {
    local[i].position = {static_cast<float>(key.corners[2 * i]), static_cast<float>(key.corners[2 * i + 1])};
    local[i].color = key.texture ? SDL_Color{255, 255, 255, 255}
                                 : SDL_Color{static_cast<Uint8>(key.colour >> 24), static_cast<Uint8>(key.colour >> 16),
                                             static_cast<Uint8>(key.colour >> 8), static_cast<Uint8>(key.colour)};
    local[i].tex_coord = key.texture ? SDL_FPoint{key.uv[2 * i], key.uv[2 * i + 1]} : SDL_FPoint{0.f, 0.f};
  }
  const sdl::TargetScope scope(renderer_, stamp);
  // Triangles without a texture take the renderer's draw blend mode, so this is what makes flat
  // colours land unblended. Textured ones follow the mode of their texture, set below.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // A new target's content is undefined. Clearing to transparent makes the pixels that the
  // triangles miss leave the screen alone when the stamp is blended.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Unblended, the texture's own pixels land as they are; the copy blends them later just as
  // SDL blends a textured triangle.
  if (key.texture) SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  if (SDL_RenderGeometry(renderer_, key.texture, local.data(), static_cast<int>(local.size()), nullptr, 0) != 0) {
    log::warn("render: cannot draw a stamp ({}); shadows drawn as triangles", SDL_GetError());
    SDL_DestroyTexture(stamp);
    return nullptr;
  }
  return stamp;
}

bool StampCache::make(const Key& key, int width, int height, Entry& made) {
  SDL_Texture* white = capture(key, width, height);
  if (!white) {
    // One failure turns the cache off for good: accepts and acceptsFlat refuse from then on.
    available_ = false;
    return false;
  }
  SDL_Texture* stamp = white;
  if (key.multiplied) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool read = false;
    {
      // SDL reads pixels from the current target, so the white stamp has to be the target here.
      // The scope ends before that texture is destroyed.
      const sdl::TargetScope scope(renderer_, white);
      read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    }
    SDL_DestroyTexture(white);
    // Blending black at coverage a leaves (255 - a) / 255 of each channel, a being the texture's
    // alpha times the quad's, cut to a whole number as SDL cuts it.
    for (Uint32& pixel : pixels) {
      // A texture alpha of 128 under a quad alpha of 89 gives 128 * 89 / 255 = 44, so grey is 211.
      // Where the texture is fully transparent grey is 255, and multiplying by it changes nothing.
      const Uint32 grey = 255 - (pixel >> 24) * key.alpha / 255;
      pixel = 0xff000000u | (grey << 16) | (grey << 8) | grey;
    }
    stamp = read ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height) : nullptr;
    if (!stamp) {
      log::warn("render: no {}x{} shadow stamp ({}); shadows drawn as triangles", width, height, SDL_GetError());
      available_ = false;
      return false;
    }
    SDL_UpdateTexture(stamp, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(stamp, SDL_BLENDMODE_MOD);
  } else {
    SDL_SetTextureBlendMode(stamp, SDL_BLENDMODE_BLEND);
  }
  made = {stamp, width, height, frame_};
  ++made_;
  return true;
}

void StampCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keepFrames_ at 2, a stamp last drawn in frame 10 survives the ends of frames 10 and 11
    // and goes at the end of frame 12. The counter advances only after this sweep, so stamps drawn
    // in the closing frame have an age of 0.
    if (frame_ - it->second.lastFrame >= static_cast<std::uint64_t>(keepFrames_)) {
      SDL_DestroyTexture(it->second.stamp);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace vt::render
