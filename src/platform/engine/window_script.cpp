#include "platform/engine/window_script.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/key_press.hpp"
#include "platform/engine/window.hpp"
#include "platform/scene/scene.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace vt {

WindowScript::WindowScript(Window& window, Application& app, std::vector<ScriptCommand> script, WindowScriptHooks hooks)
    : window_(window),
      app_(app),
      script_(std::move(script)),
      hooks_(std::move(hooks)),
      firstFrame_(app.scene().frameCount()) {}

void WindowScript::beforeFrame(double realSeconds) {
  // Start-up ends with the first frame, when every manager has started: a command before it would
  // meet screens that have not shown themselves, whose start then undoes what it did.
  if (app_.scene().frameCount() == firstFrame_) return;
  // Within a millisecond is on time: frames rarely add up to a wait exactly.
  if (waitLeft_ <= 1e-3) {
    waitLeft_ = 0;
    if (inBackground_) {
      inBackground_ = false;
      app_.setPaused(false);
    }
    if (pressing_) {
      pressing_ = false;
      pushButton(false, pressTo_);
    }
    while (next_ < script_.size() && waitLeft_ <= 0 && !app_.quitting()) run(script_[next_++]);
  } else if (pressing_ && pressFrom_ != pressTo_) {
    const double done = std::clamp(1.0 - waitLeft_ / pressSeconds_, 0.0, 1.0);
    pushMotion(pressFrom_ + (pressTo_ - pressFrom_) * static_cast<float>(done));
  }
  // The frame about to run is part of the wait.
  if (waitLeft_ > 0) waitLeft_ -= realSeconds;
}

void WindowScript::run(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Wait:
      waitLeft_ = command.seconds;
      break;
    case Kind::Background:
      app_.setPaused(true);
      inBackground_ = true;
      waitLeft_ = command.seconds;
      break;
    case Kind::Tap:
      startPress({command.x, command.y}, {command.x, command.y}, command.seconds);
      break;
    case Kind::Drag:
      startPress({command.x, command.y}, {command.x2, command.y2}, command.seconds);
      break;
    case Kind::Click:
      click(command.text);
      break;
    case Kind::Key:
      pushKey(command.text);
      break;
    case Kind::Pad:
      pushPadButton(command.text);
      break;
    case Kind::Screenshot:
      if (hooks_.screenshot) hooks_.screenshot(command.text);
      break;
    case Kind::Ui: {
      const glm::ivec2 units = window_.windowSize();
      const float scale = units.x > 0 ? static_cast<float>(window_.drawableSize().x) / static_cast<float>(units.x) : 1.f;
      if (hooks_.ui) hooks_.ui(command.text, scale);
      break;
    }
    case Kind::Resize:
      if (window_.fullscreen()) log::warn("resize: the window is fullscreen; its size is kept");
      SDL_SetWindowSize(window_.sdlWindow(), command.width, command.height);
      break;
    case Kind::Quit:
      app_.quit();
      break;
  }
}

void WindowScript::startPress(glm::vec2 from, glm::vec2 to, double seconds) {
  pushButton(true, from);
  if (seconds <= 0) {
    if (to != from) pushMotion(to);
    pushButton(false, to);
    return;
  }
  pressing_ = true;
  pressFrom_ = from;
  pressTo_ = to;
  pressSeconds_ = seconds;
  waitLeft_ = seconds;
}

void WindowScript::click(const std::string& name) {
  if (!hooks_.aim) return;
  const ui::ClickAim aim = hooks_.aim(name);
  if (!aim.point) {
    log::warn("{}", aim.problem);
    if (aim.covered) ++failures_;
    return;
  }
  // The aim is in drawable pixels; SDL's events are in window units.
  const glm::ivec2 units = window_.windowSize();
  const float scale = units.x > 0 ? static_cast<float>(window_.drawableSize().x) / static_cast<float>(units.x) : 1.f;
  startPress(*aim.point / scale, *aim.point / scale, kDefaultTapHold);
}

void WindowScript::pushButton(bool down, glm::vec2 at) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = window_.id();
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(at.x));
  event.button.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

void WindowScript::pushMotion(glm::vec2 at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = window_.id();
  event.motion.state = SDL_BUTTON_LMASK;
  event.motion.x = static_cast<Sint32>(std::lround(at.x));
  event.motion.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

void WindowScript::pushKey(const std::string& text) {
  const auto press = parseKeyPress(text);
  // A text that does not parse and a name SDL does not know both end as SDLK_UNKNOWN.
  const SDL_Keycode key = press ? SDL_GetKeyFromName(press->name.c_str()) : SDLK_UNKNOWN;
  if (key == SDLK_UNKNOWN) {
    log::warn("key: no key called \"{}\"", text);
    return;
  }
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = window_.id();
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  // The modifiers exist only in this event, with no key events of their own: ctrl and shift give
  // 0x40 | 0x01 = 0x41.
  event.key.keysym.mod = static_cast<Uint16>((press->shift ? KMOD_LSHIFT : 0) | (press->alt ? KMOD_LALT : 0) |
                                             (press->ctrl ? KMOD_LCTRL : 0));
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

void WindowScript::pushPadButton(const std::string& name) {
  const auto press = parsePadButton(name);
  if (!press) {
    log::warn("pad: no controller button called \"{}\"", name);
    return;
  }
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  // parsePadButton has to yield SDL's own button names, as this lookup turns the name into the
  // button number.
  event.cbutton.button = static_cast<Uint8>(SDL_GameControllerGetButtonFromString(press->name.c_str()));
  event.cbutton.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

}  // namespace vt
