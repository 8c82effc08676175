#include "platform/engine/renderer_choice.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace vt {

bool isSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 5> kCpuRasterisers{"llvmpipe", "softpipe", "swiftshader", "software rasterizer",
                                                            "swrast"};
  return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::string probeGlRenderer() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return {};
  std::string renderer;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const unsigned char* name = getString ? getString(kGlRenderer) : nullptr) {
      renderer = reinterpret_cast<const char*>(name);
    }
    SDL_GL_DeleteContext(context);
  }
  // The last GL window going unloads the GL library.
  SDL_DestroyWindow(probe);
  return renderer;
}

}  // namespace vt
