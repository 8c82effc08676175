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

void blendPixels(Uint32* pixels, int count, SDL_Color colour) {
  // Per byte, little-endian ARGB: b, g, r, a. Every result fits 16 bits (at most 255 * 256), so
  // the compiler can do 8-16 bytes at a time; the alpha byte comes out 0xff00 >> 8.
  const unsigned a = colour.a;
  const std::uint16_t add[4] = {static_cast<std::uint16_t>(colour.b * a), static_cast<std::uint16_t>(colour.g * a),
                                static_cast<std::uint16_t>(colour.r * a), 0xff00};
  const std::uint16_t keep[4] = {static_cast<std::uint16_t>(256 - a), static_cast<std::uint16_t>(256 - a),
                                 static_cast<std::uint16_t>(256 - a), 0};
  constexpr int kGroup = 4;  // pixels a step
  std::uint16_t groupAdd[kGroup * 4], groupKeep[kGroup * 4];
  for (int i = 0; i < kGroup * 4; ++i) {
    groupAdd[i] = add[i % 4];
    groupKeep[i] = keep[i % 4];
  }
  auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
  const int whole = count - count % kGroup;
  for (int p = 0; p < whole; p += kGroup) {
    std::uint8_t* g = bytes + p * 4;
    for (int i = 0; i < kGroup * 4; ++i) g[i] = static_cast<std::uint8_t>((g[i] * groupKeep[i] + groupAdd[i]) >> 8);
  }
  for (int i = whole * 4; i < count * 4; ++i) {
    bytes[i] = static_cast<std::uint8_t>((bytes[i] * keep[i % 4] + add[i % 4]) >> 8);
  }
}

bool blendFill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
  if (colour.a == 0 || colour.a == 255 || SDL_GetRenderTarget(renderer)) return false;
  SDL_Surface* surface = surfaceOf(renderer);
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.f || sy != 1.f) return false;
  // Where the software renderer lets a copy land: the viewport, cut to the clip inside it, on the surface.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  SDL_Rect bound{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&bound, &view, &bound)) return true;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&bound, &clip, &bound)) return true;
  }
  SDL_Rect area{rect.x + view.x, rect.y + view.y, rect.w, rect.h};
  if (!SDL_IntersectRect(&area, &bound, &area)) return true;
  // What the renderer still holds goes under it first.
  SDL_RenderFlush(renderer);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    blendPixels(row + area.x, area.w, colour);
  }
  return true;
}

}  // namespace vt::sdl
