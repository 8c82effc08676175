#include "platform/engine/offscreen_target.hpp"

#include "platform/base/log.hpp"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace vt {

OffscreenTarget::OffscreenTarget(glm::ivec2 size) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.x), std::max(1, size.y), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) throw std::runtime_error(fmt::format("offscreen: no {}x{} surface: {}", size.x, size.y, SDL_GetError()));
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    const std::string why = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw std::runtime_error(fmt::format("offscreen: no software renderer: {}", why));
  }
}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

glm::ivec4 OffscreenTarget::pixel(int x, int y) const {
  SDL_RenderFlush(renderer_);
  x = std::clamp(x, 0, surface_->w - 1);
  y = std::clamp(y, 0, surface_->h - 1);
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool OffscreenTarget::savePng(const std::filesystem::path& file) const {
  SDL_RenderFlush(renderer_);
  if (file.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    log::warn("screenshot: cannot write {}: {}", file.string(), IMG_GetError());
    return false;
  }
  log::info("screenshot: {}", file.string());
  return true;
}

}  // namespace vt
