#include "platform/engine/window_input.hpp"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

namespace vt {
namespace {

WindowAction at(WindowAction::Kind kind, glm::vec2 position) {
  WindowAction action;
  action.kind = kind;
  action.position = position;
  return action;
}

WindowAction just(WindowAction::Kind kind) { return at(kind, glm::vec2(0.f)); }

}  // namespace

void WindowInput::setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  drawable_ = glm::vec2(drawableSize);
  // A 540x960 window with 1080x1920 pixels gives a scale of 2, so a click at (100, 50) becomes
  // (200, 100). A window without area keeps the previous scale, which avoids a division by zero.
  if (windowSize.x > 0 && windowSize.y > 0) scale_ = drawable_ / glm::vec2(windowSize);
}

glm::vec2 WindowInput::fromWindowUnits(int x, int y) const {
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale_;
}

std::optional<WindowAction> WindowInput::translate(const SDL_Event& event) {
  using Kind = WindowAction::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // Touches already arrive as finger events.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
      return at(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, fromWindowUnits(b.x, b.y));
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID || (m.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return at(Kind::Move, fromWindowUnits(m.x, m.y));
    }
    case SDL_FINGERMOTION: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID || primaryFinger_ != f.fingerId) return std::nullopt;
      return at(Kind::Move, glm::vec2(f.x, f.y) * drawable_);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // The mouse already arrives as button events.
      if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      const glm::vec2 position = glm::vec2(f.x, f.y) * drawable_;
      if (event.type == SDL_FINGERDOWN) {
        const bool first = fingers_.empty();
        fingers_.insert(f.fingerId);
        if (!first) return std::nullopt;
        primaryFinger_ = f.fingerId;
        return at(Kind::Press, position);
      }
      fingers_.erase(f.fingerId);
      if (primaryFinger_ != f.fingerId) return std::nullopt;
      primaryFinger_.reset();
      return at(Kind::Release, position);
    }
    case SDL_WINDOWEVENT:
      return windowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND: {
      const bool was = paused();
      minimized_ = event.type == SDL_APP_WILLENTERBACKGROUND;
      return pauseChange(was);
    }
    case SDL_QUIT:
      return just(Kind::Quit);
    case SDL_KEYDOWN: {
      if (event.key.repeat) return std::nullopt;
      const Uint16 mod = event.key.keysym.mod;
      WindowAction action = just(Kind::Key);
      action.key.name = SDL_GetKeyName(event.key.keysym.sym);
      if (action.key.name.empty()) return std::nullopt;
      action.key.shift = (mod & KMOD_SHIFT) != 0;
      action.key.alt = (mod & KMOD_ALT) != 0;
      action.key.ctrl = (mod & KMOD_CTRL) != 0;
      if (action.key.togglesFullscreen()) return just(Kind::ToggleFullscreen);
      return action;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (!name) return std::nullopt;
      WindowAction action = just(Kind::Key);
      action.key = KeyPress{.device = KeyPress::Device::Pad, .name = name};
      return action;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      WindowAction action = just(event.type == SDL_CONTROLLERDEVICEADDED ? Kind::PadAdded : Kind::PadRemoved);
      action.pad = event.cdevice.which;
      return action;
    }
    default:
      return std::nullopt;
  }
}

std::optional<WindowAction> WindowInput::windowEvent(const SDL_WindowEvent& event) {
  using Kind = WindowAction::Kind;
  // Taken before the flags change, so that pauseChange can compare the two states.
  const bool was = paused();
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      return pauseChange(was);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimized_ = false;
      return pauseChange(was);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      return pauseChange(was);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      return pauseChange(was);
    // SDL sends this for size changes made by the program as well as by the user.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return just(Kind::Resize);
    case SDL_WINDOWEVENT_CLOSE:
      return just(Kind::Quit);
    default:
      return std::nullopt;
  }
}

std::optional<WindowAction> WindowInput::pauseChange(bool wasPaused) const {
  // Minimising gives Pause, and the focus loss that follows gives nothing. Restoring without focus
  // is still paused, so Resume comes once focus is gained.
  if (paused() == wasPaused) return std::nullopt;
  return just(paused() ? WindowAction::Kind::Pause : WindowAction::Kind::Resume);
}

}  // namespace vt
