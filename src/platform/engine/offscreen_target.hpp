#pragma once
// A drawing target without a window: a memory surface with SDL's software renderer on it. Headless
// runs draw into one only when a screenshot is asked for, so they stay fast.
#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include <filesystem>

namespace vt {

class OffscreenTarget {
 public:
  /// A target of `size` pixels; throws std::runtime_error with SDL's message when it cannot.
  explicit OffscreenTarget(glm::ivec2 size);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  /// The software renderer drawing into the surface.
  SDL_Renderer* renderer() const { return renderer_; }
  /// Size in pixels.
  glm::ivec2 size() const { return {surface_->w, surface_->h}; }

  /// The colour at pixel (x, y), y down, as 0..255 RGBA, after everything queued was drawn.
  glm::ivec4 pixel(int x, int y) const;
  /// Writes the surface as a PNG (folders are made as needed); false, with a log line, when any
  /// part of the write fails.
  bool savePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vt
