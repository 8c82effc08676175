#include "platform/sdl/blend_fill.hpp"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace vt::sdl {
namespace {

// blendPixels works on the bytes of a pixel in memory order.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

struct Known {
  std::mutex lock;
  std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> surfaces;
};

Known& known() {
  static Known k;
  return k;
}

SDL_Surface* surfaceOf(SDL_Renderer* renderer) {
  Known& k = known();
  const std::lock_guard hold(k.lock);
  for (const auto& [r, s] : k.surfaces) {
    if (r == renderer) return s;
  }
  return nullptr;
}

}  // namespace

void drawsInto(SDL_Renderer* renderer, SDL_Surface* surface) {
  Known& k = known();
  const std::lock_guard hold(k.lock);
  std::erase_if(k.surfaces, [renderer](const auto& item) { return item.first == renderer; });
  if (surface) k.surfaces.emplace_back(renderer, surface);
}

// Built twice on x86-64, for AVX2 (twice the pixels a step) and for any, picked at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#define VT_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VT_WIDE_CLONES
#endif

VT_WIDE_CLONES void blendPixels(Uint32* pixels, int count, SDL_Color colour) {
  // Byte by byte (in memory b, g, r, a), each result fits 16 bits (at most 255 * 256), so the
  // compiler takes a group of pixels a step; the alpha byte comes out 0xff00 >> 8.
  constexpr int kGroup = 8;  // pixels a step
  const auto a = static_cast<std::uint16_t>(colour.a);
  const std::uint16_t add[4] = {static_cast<std::uint16_t>(colour.b * a), static_cast<std::uint16_t>(colour.g * a),
                                static_cast<std::uint16_t>(colour.r * a), 0xff00};
  const std::uint16_t keep[4] = {static_cast<std::uint16_t>(256 - a), static_cast<std::uint16_t>(256 - a),
                                 static_cast<std::uint16_t>(256 - a), 0};
  std::uint16_t groupAdd[kGroup * 4], groupKeep[kGroup * 4];
  for (int i = 0; i < kGroup * 4; ++i) {
    groupAdd[i] = add[i % 4];
    groupKeep[i] = keep[i % 4];
  }
  auto blend = [](std::uint8_t* bytes, const std::uint16_t* k, const std::uint16_t* plus, int n) {
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(bytes[i] * k[i] + plus[i]) >> 8);
  };
  auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
  const int whole = count - count % kGroup;
  for (int p = 0; p < whole; p += kGroup) blend(bytes + p * 4, groupKeep, groupAdd, kGroup * 4);
  blend(bytes + whole * 4, groupKeep, groupAdd, (count - whole) * 4);
}

bool directSurface(SDL_Renderer* renderer, DirectSurface& out) {
  if (SDL_GetRenderTarget(renderer)) return false;
  SDL_Surface* surface = surfaceOf(renderer);
  // A window's surface on X11 is RGB888: the same bytes, its fourth unused.
  const Uint32 format = surface ? surface->format->format : 0;
  if (!surface || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(surface)) {
    return false;
  }
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.f || sy != 1.f) return false;
  // Where the software renderer lets a copy land: the viewport, cut to the clip inside it, on the surface.
  out = {surface, {}, {}};
  SDL_RenderGetViewport(renderer, &out.viewport);
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&whole, &out.viewport, &out.bound)) out.bound = {};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    clip.x += out.viewport.x;
    clip.y += out.viewport.y;
    if (!SDL_IntersectRect(&out.bound, &clip, &out.bound)) out.bound = {};
  }
  SDL_RenderFlush(renderer);
  return true;
}

}  // namespace vt::sdl
