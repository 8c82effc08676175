#pragma once
// A software renderer drawing into a memory surface, with pixel probes for rendering tests.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vt::ui::testing {

class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  /// The surface drawn into.
  SDL_Surface* surface() const { return surface_; }

  /// Fills the whole target with one colour.
  void clear(SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
  }

  /// The colour at a pixel, after everything queued has been drawn.
  SDL_Color pixel(int x, int y) const {
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  /// How many pixels of the rect [x0,x1)x[y0,y1) differ from `background`.
  int countDifferent(int x0, int y0, int x1, int y1, SDL_Color background) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const SDL_Color c = pixel(x, y);
        if (c.r != background.r || c.g != background.g || c.b != background.b) ++n;
      }
    }
    return n;
  }

  /// The largest difference of one colour channel between this target and `other` (same size),
  /// alpha included when `withAlpha`.
  int maxDifference(const SoftwareTarget& other, bool withAlpha = false) const {
    SDL_RenderFlush(renderer_);
    SDL_RenderFlush(other.renderer_);
    int most = 0;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      const auto* b =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch);
      for (int x = 0; x < surface_->w; ++x) {
        for (int shift = 0; shift < (withAlpha ? 32 : 24); shift += 8) {
          const int d = static_cast<int>((a[x] >> shift) & 0xff) - static_cast<int>((b[x] >> shift) & 0xff);
          most = std::max(most, d < 0 ? -d : d);
        }
      }
    }
    return most;
  }

  /// Writes the target as a PNG; false on failure.
  bool savePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(renderer_);
    return IMG_SavePNG(surface_, file.c_str()) == 0;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vt::ui::testing
