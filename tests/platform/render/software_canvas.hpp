#pragma once
// A headless drawing target for render tests: an RGBA surface with a software renderer on it.
#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include <filesystem>

namespace vt::render::testing {

class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  glm::ivec2 size() const { return {surface_->w, surface_->h}; }

  /// Fills everything with `color` (0..255 components).
  void clear(glm::ivec3 color);
  /// The pixel at (x, y), y down, as 0..255 RGB.
  glm::ivec3 pixel(int x, int y) const;
  /// Fills every pixel with an opaque colour of its own, the same for the same `seed`, so that
  /// blending shows up in every channel.
  void fillNoise(unsigned seed);
  /// Pixels whose colour differs from the same pixel of `other` (a canvas of the same size).
  long differingPixels(const SoftwareCanvas& other) const;
  /// Writes the surface as a BMP file.
  bool saveBmp(const std::filesystem::path& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vt::render::testing
