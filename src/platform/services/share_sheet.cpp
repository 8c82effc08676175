#include "platform/services/share_sheet.hpp"

#include "platform/base/log.hpp"

#include <SDL2/SDL.h>

namespace vt::services {
namespace {

bool toClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
    log::warn("share: the clipboard cannot be reached ({})", SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetError() : "no window");
    return false;
  }
  return true;
}

}  // namespace

bool ClipboardShareSheet::shareText(const std::string& text) { return toClipboard(text); }

bool ClipboardShareSheet::sharePicture(const std::filesystem::path& png) { return toClipboard(png.string()); }

}  // namespace vt::services
