#pragma once
// Anti-aliased rounded rectangles, vertical gradients, outlines and soft shadows on SDL geometry.
#include <SDL.h>

namespace vt::ui {

/// Fills a rounded rect whose colour runs from `top` to `bottom`; edges fade over `feather` pixels.
void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color top, SDL_Color bottom,
                     float feather = 1.f);

/// Draws a band of `width` pixels just inside the edge of a rounded rect.
void strokeRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, float width, SDL_Color color);

/// A shadow: the rounded rect fading out over `blur` pixels around its edge.
void softShadow(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, float blur, SDL_Color color);

}  // namespace vt::ui
