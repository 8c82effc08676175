#include "platform/engine/window.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/renderer_choice.hpp"
#include "platform/sdl/blend_fill.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace vt {

Window::Window(const WindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("window: no video: {}", SDL_GetError()));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  WindowPlacement asked{def.size, def.position, def.fullscreen};
  if (def.fallbackSize) {
    const WindowPlacement fitted = fitToDisplays(asked, displayAreas(), *def.fallbackSize);
    if (fitted.size != asked.size) {
      log::info("window: {}x{} fits no display; opening at {}x{}", asked.size.x, asked.size.y, fitted.size.x,
                fitted.size.y);
    }
    asked = fitted;
  }
  windowed_ = asked;
  glm::ivec2 size = asked.size;
  glm::ivec2 at = asked.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED));
  if (def.fullscreen) {
    windowedSize_ = asked.size;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made at the desktop's size from the start, it covers the screen even where no window
    // manager is there to resize it (a bare X server).
    SDL_Rect desktop{};
    if (SDL_GetDisplayBounds(0, &desktop) == 0) {
      size = {desktop.w, desktop.h};
      at = {desktop.x, desktop.y};
    }
  }
#ifdef __EMSCRIPTEN__
  // The 2D renderer never tests depth: without a depth buffer the page's WebGL canvas skips
  // clearing and keeping one of its own size every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  window_ = SDL_CreateWindow(def.title.c_str(), at.x, at.y, size.x, size.y, flags);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("window: cannot open a {}x{} window: {}", def.size.x, def.size.y, why));
  }
  try {
    createRenderer(def);
  } catch (...) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  const glm::ivec2 drawable = drawableSize();
  log::info("window: {}x{} ({}x{} pixels), renderer {}{}", windowSize().x, windowSize().y, drawable.x, drawable.y,
            driverName_, vsync_ ? " with vsync" : "");
}

Window::~Window() {
  sdl::drawsInto(renderer_, nullptr);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// SDL's software renderer drawing straight into the window's surface: without this, SDL keeps
// that surface in a texture of a GL renderer of its own and pays for GL on every present.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

void Window::createRenderer(const WindowDef& def) {
  std::string wanted = def.renderer;
  std::string why;
  const char* hinted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted == "auto" && hinted && *hinted) {
    wanted = hinted;
    why = "SDL_RENDER_DRIVER asks for it";
  } else if (wanted != "auto") {
    why = "asked for";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted.c_str());
  }
  std::string lastError;
  if (wanted == "auto" && !hasGpuDevice()) {
    why = "no GPU here (no device in /dev/dri), and GL would draw on the CPU";
    wanted = "software";
  }
  if (wanted != "software") {
    // Accelerated with vsync, then without; software is the last resort (its presents never
    // wait for the display, so it is not asked for vsync).
    const Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    for (const Uint32 flags : {SDL_RENDERER_ACCELERATED | vsync, Uint32{SDL_RENDERER_ACCELERATED}}) {
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
      if (renderer_) break;
      lastError = SDL_GetError();
    }
    // A GPU can still leave GL to a CPU rasteriser (a virtual display, a missing driver).
    const std::string gl = renderer_ ? currentGlRenderer() : std::string();
    if (wanted == "auto" && !gl.empty()) {
      if (isSoftwareRasteriser(gl)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        why = fmt::format("the only GL here is {}, which draws on the CPU", gl);
      } else {
        why = fmt::format("GL on {}", gl);
      }
    } else if (!renderer_) {
      why = wanted == "auto" ? fmt::format("no accelerated renderer opens ({})", lastError)
                            : fmt::format("{} does not open ({})", wanted, lastError);
    }
  }
  if (!renderer_) renderer_ = softwareRenderer(window_);
  if (!renderer_) throw std::runtime_error(fmt::format("window: no renderer: {}", lastError.empty() ? SDL_GetError() : lastError));

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  vsync_ = accelerated_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  driverName_ = info.name ? info.name : "unknown";
  if (!why.empty()) log::info("window: renderer {}: {}", driverName_, why);
}

void Window::tellDirectSurface() {
  if (accelerated_) return;
  // The drawing that writes pixels itself (the backdrop's runs, shape bands and their veils)
  // pays here too: less memory, the same pixels.
  sdl::drawsInto(renderer_, SDL_GetWindowSurface(window_));
}

void Window::present(const SDL_Rect* part) {
  if (part && presentsParts()) {
    // What a present would do, for the part alone: the queued drawing lands, then only that
    // rect goes to the screen instead of the whole surface.
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, part, 1) == 0) return;
  }
  SDL_RenderPresent(renderer_);
}

glm::ivec2 Window::windowSize() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size{0};
  // If the renderer cannot tell, window units stand in for pixels, which amounts to a HiDPI factor
  // of 1.
  if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0) return windowSize();
  return size;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen == this->fullscreen()) return;
  if (fullscreen) {
    windowed_ = placement();
    windowedBorders_ = borders();
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::warn("window: cannot {} fullscreen: {}", fullscreen ? "enter" : "leave", SDL_GetError());
    return;
  }
  if (!fullscreen && windowedSize_.x > 0) {
    // A window opened fullscreen was made at the desktop's size; out of it, it takes the asked-for one.
    SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
    // SDL moves a window by its inside; windowed_ keeps where its frame was.
    const glm::ivec2 at =
        windowed_.position ? *windowed_.position + glm::ivec2(windowedBorders_.left, windowedBorders_.top)
                           : glm::ivec2(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_SetWindowPosition(window_, at.x, at.y);
    windowedSize_ = glm::ivec2(0);
  }
}

WindowPlacement Window::placement() const {
  if (fullscreen()) return {windowed_.size, windowed_.position, true};
  glm::ivec2 inside{0};
  SDL_GetWindowPosition(window_, &inside.x, &inside.y);
  return {windowSize(), frameOrigin(inside, borders()), false};
}

FrameBorders Window::borders() const {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {};
  return {left, top};
}

std::vector<DisplayArea> Window::displayAreas() {
  std::vector<DisplayArea> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect usable{};
    // A display whose bounds cannot be read is left out, and an error count below zero gives an
    // empty list.
    if (SDL_GetDisplayUsableBounds(i, &usable) == 0) areas.push_back({{usable.x, usable.y}, {usable.w, usable.h}});
  }
  return areas;
}

}  // namespace vt
