/*
 * Keeps the open controllers in a map by SDL's instance id. A plug-in event gives a device index,
 * which can shift as devices come and go, so it is turned at once into the instance id that the
 * pull-out event will carry.
 */
#include "platform/engine/gamepads.hpp"

#include "platform/base/log.hpp"

#include <SDL2/SDL.h>

namespace vt {

Gamepads::Gamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) log::info("gamepads: none can be used: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
  // Controllers are closed while their subsystem is still running.
  for (auto& [instance, controller] : open_) SDL_GameControllerClose(controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::added(int index) {
  if (!started_ || !SDL_IsGameController(index)) return;
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
  // A device announced twice keeps its first handle, so one close matches one open.
  if (open_.contains(instance)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(index);
  if (!controller) {
    log::warn("gamepads: cannot open {}: {}", index, SDL_GetError());
    return;
  }
  open_[instance] = controller;
  const char* name = SDL_GameControllerName(controller);
  log::info("gamepads: {} plugged in", name ? name : "a controller");
}

void Gamepads::removed(int instance) {
  const auto it = open_.find(instance);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  log::info("gamepads: a controller was pulled out");
}

}  // namespace vt
