#pragma once
// The game controllers plugged in, opened through SDL's game controller API so that their
// buttons arrive as events. Made once the window is up: starting the controller subsystem scans
// the devices, which a launch need not wait for.
#include <SDL2/SDL_gamecontroller.h>

#include <map>

namespace vt {

class Gamepads {
 public:
  /// Starts SDL's game controller subsystem; without one (logged) the set stays empty. SDL then
  /// announces every controller already plugged in, so `added` opens those too.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  /// A controller at SDL's device index `index` was plugged in: opens it.
  void added(int index);
  /// The controller with instance id `instance` was pulled out: closes it.
  void removed(int instance);
  /// Controllers open now.
  int count() const { return static_cast<int>(open_.size()); }

 private:
  bool started_ = false;
  std::map<int, SDL_GameController*> open_;
};

}  // namespace vt
