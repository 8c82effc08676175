#pragma once
// The game's window: an SDL2 window with a renderer on it, portrait by default and HiDPI-aware
// (the renderer draws at the drawable size, which may be larger than the window's own size).
#include "platform/engine/window_placement.hpp"

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vt {

struct WindowDef {
  /// Title bar text.
  std::string title = "Voltrane";
  /// Size in window units; on a HiDPI screen the drawable has more pixels.
  glm::ivec2 size{540, 960};
  /// Top-left corner on the desktop; unset centres the window.
  std::optional<glm::ivec2> position{};
  /// When set, a size that fits inside no display opens at this size instead, and a position that
  /// leaves the window off every display is dropped (a remembered placement on another screen).
  std::optional<glm::ivec2> fallbackSize{};
  /// Start fullscreen at the desktop's resolution.
  bool fullscreen = false;
  /// Ask for presents in step with the display's refresh.
  bool vsync = true;
  /// SDL's renderer driver to use ("software", "opengl", ...), or "auto": GL where a GPU draws it,
  /// else the software renderer (see renderer_choice.hpp); SDL_RENDER_DRIVER is honoured then.
  std::string renderer = "auto";
  /// Keep the window hidden (tests and benchmarks that only need a renderer on a window).
  bool hidden = false;
};

class Window {
 public:
  /// Opens the window and its renderer (accelerated when there is one, software otherwise);
  /// throws std::runtime_error with SDL's message when neither works.
  explicit Window(const WindowDef& def = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The SDL window.
  SDL_Window* sdlWindow() const { return window_; }
  /// The renderer drawing into the window.
  SDL_Renderer* renderer() const { return renderer_; }
  /// SDL's id of the window, as window events carry it.
  std::uint32_t id() const { return SDL_GetWindowID(window_); }

  /// Size in window units (what mouse positions are measured in).
  glm::ivec2 windowSize() const;
  /// Size in drawable pixels (what the renderer draws into).
  glm::ivec2 drawableSize() const;

  /// True when the renderer is hardware accelerated.
  bool accelerated() const { return accelerated_; }
  /// True when presents wait for the display's refresh.
  bool vsync() const { return vsync_; }
  /// The display's refresh rate in Hz, 0 when unknown.
  int refreshRate() const;
  /// The renderer driver's name ("opengl", "software", …).
  const std::string& driverName() const { return driverName_; }

  /// Fullscreen at the desktop's resolution.
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  /// Size, place and fullscreen to open at next time: in fullscreen, the windowed size and place
  /// it will go back to.
  WindowPlacement placement() const;
  /// The window manager's frame round the window now (nothing where none is told).
  FrameBorders borders() const;
  /// The usable area of every display.
  static std::vector<DisplayArea> displayAreas();

  /// With the software renderer, tells the drawing that writes pixels itself (sdl::drawsInto)
  /// where the window's surface is now; it is made anew on a resize. Call before each draw.
  void tellDirectSurface();

  /// True when present() can show a part alone: SDL's software renderer, drawing into the
  /// window's surface, which keeps every pixel between presents.
  bool presentsParts() const { return driverName_ == "software"; }
  /// Shows what has been drawn since the last present: all of it, or only `part` (drawable
  /// pixels) where presentsParts(); the rest of the window stays as it was.
  void present(const SDL_Rect* part = nullptr);

 private:
  void createRenderer(const WindowDef& def);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  bool vsync_ = false;
  std::string driverName_;
  /// The size to take when leaving a fullscreen the window was opened in; 0 once taken.
  glm::ivec2 windowedSize_{0};
  /// Where the window was before it went fullscreen, for placement(), and its frame then.
  WindowPlacement windowed_;
  FrameBorders windowedBorders_;
};

}  // namespace vt
