#pragma once
// A translucent rect of one colour laid over a software renderer's surface by our own loop. SDL
// does it as a copy of a texture of the colour with its alpha as the alpha mod, some 13
// instructions a pixel: a full-screen flash or dim costs several million a frame. The loop lands
// the pixels that copy lands, a few at a time and without branches.
#include <SDL2/SDL.h>

namespace vt::sdl {

/// Tells blendFill that the software renderer `renderer` draws into `surface`; null forgets it
/// (before the renderer or the surface goes).
void drawsInto(SDL_Renderer* renderer, SDL_Surface* surface);

/// Where a software renderer's drawing lands in memory, for loops that write pixels themselves.
struct DirectSurface {
  /// The ARGB8888 (or RGB888: a window's) surface the renderer draws into (it needs no lock).
  SDL_Surface* surface = nullptr;
  /// The renderer's viewport, on the surface.
  SDL_Rect viewport{};
  /// What drawing may touch, on the surface: the viewport cut to the clip and the surface (may be empty).
  SDL_Rect bound{};
};

/// The renderer's DirectSurface where it draws into an ARGB8888 or RGB888 surface told to drawsInto, with no
/// target texture and scale 1; false otherwise. What the renderer still holds is drawn first.
bool directSurface(SDL_Renderer* renderer, DirectSurface& out);

/// Lays `colour` over `rect` (the renderer's coordinates, cut to its viewport and clip) by
/// colour.a, the pixels SDL_RenderCopy lands for an RGB888 texture of the colour copied with
/// blending and alpha mod colour.a. Only where the renderer draws into an ARGB8888 surface told
/// to drawsInto, with no target texture and scale 1, and for an alpha from 1 to 254; false
/// (nothing drawn) otherwise.
bool blendFill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);

/// The loop: `count` ARGB8888 pixels from `pixels` with `colour` laid over them by colour.a,
/// as SDL blends a surface's alpha mod (each channel (s*a + d*(256-a)) >> 8, alpha full).
void blendPixels(Uint32* pixels, int count, SDL_Color colour);

}  // namespace vt::sdl
