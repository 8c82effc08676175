/*
 * Owns an SDL surface in memory and a software renderer that draws into it, so tests can read the
 * pixels back without a window. SDL may hold draw commands back, so the methods that touch the
 * surface directly flush the renderer first.
 */
#include "platform/render/software_canvas.hpp"

namespace vt::render::testing {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
}

SoftwareCanvas::~SoftwareCanvas() {
  // The renderer goes first because it draws into the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::clear(glm::ivec3 color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g), static_cast<Uint8>(color.b), 255);
  SDL_RenderClear(renderer_);
}

glm::ivec3 SoftwareCanvas::pixel(int x, int y) const {
  SDL_RenderFlush(renderer_);
  // The pitch is in bytes and may include padding, so the row is found with a byte pointer before
  // the cast to 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(value, surface_->format, &r, &g, &b);
  return {r, g, b};
}

void SoftwareCanvas::fillNoise(unsigned seed) {
  SDL_RenderFlush(renderer_);
  for (int y = 0; y < surface_->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < surface_->w; ++x) {
      // Unsigned arithmetic wraps, so the product is well defined, and the three channels take
      // separate bytes of it.
      const unsigned hash = (static_cast<unsigned>(y * surface_->w + x) + seed) * 2654435761u;
      row[x] = SDL_MapRGB(surface_->format, (hash >> 8) & 0xff, (hash >> 16) & 0xff, (hash >> 24) & 0xff);
    }
  }
}

long SoftwareCanvas::differingPixels(const SoftwareCanvas& other) const {
  long count = 0;
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) count += pixel(x, y) != other.pixel(x, y);
  }
  return count;
}

bool SoftwareCanvas::saveBmp(const std::filesystem::path& path) const {
  SDL_RenderFlush(renderer_);
  return SDL_SaveBMP(surface_, path.string().c_str()) == 0;
}

}  // namespace vt::render::testing
