#pragma once
// Drawing into a texture for a while: the renderer's target, and everything else about it that
// drawing there changes, are put back when the scope ends.
#include <SDL2/SDL_render.h>

namespace vt::sdl {

class TargetScope {
 public:
  TargetScope(SDL_Renderer* renderer, SDL_Texture* texture) : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
    SDL_RenderGetViewport(renderer_, &viewport_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
    SDL_GetRenderDrawBlendMode(renderer_, &blend_);
    SDL_GetRenderDrawColor(renderer_, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
    SDL_SetRenderTarget(renderer_, texture);
  }
  ~TargetScope() {
    SDL_SetRenderTarget(renderer_, previous_);
    // Back on the window SDL restores its own view; another texture gets it from us.
    if (previous_) {
      SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
      SDL_RenderSetViewport(renderer_, &viewport_);
      SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
  }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  SDL_Rect viewport_{};
  SDL_Rect clip_{};
  bool clipped_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  SDL_Color colour_{};
};

}  // namespace vt::sdl
