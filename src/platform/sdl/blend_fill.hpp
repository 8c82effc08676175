#pragma once
// Where a software renderer draws in memory, for the drawing that writes pixels itself (the
// backdrop's runs, the shape cache's column bands), and the loop that lays a translucent colour
// over pixels there: SDL's copy of a texture of the colour with an alpha mod takes some 13
// instructions a pixel, and a full-screen veil several million a frame.
#include <SDL2/SDL.h>

namespace vt::sdl {

/// Tells directSurface that the software renderer `renderer` draws into `surface`; null forgets it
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

/// The loop: `count` ARGB8888 pixels from `pixels` with `colour` laid over them by colour.a,
/// as SDL blends a surface's alpha mod (each channel (s*a + d*(256-a)) >> 8, alpha full).
void blendPixels(Uint32* pixels, int count, SDL_Color colour);

}  // namespace vt::sdl
