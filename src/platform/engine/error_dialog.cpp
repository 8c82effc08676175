#include "platform/engine/error_dialog.hpp"

#include <SDL2/SDL.h>

namespace vt {

bool showErrorDialog(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace vt
