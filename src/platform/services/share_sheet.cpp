/*
 * Shares by way of the clipboard: both methods end in toClipboard, which picks the page's
 * clipboard in a browser and SDL's elsewhere, and turns a failure into a logged warning and false.
 */
#include "platform/services/share_sheet.hpp"

#include "platform/base/log.hpp"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vt::services {
namespace {

#ifdef __EMSCRIPTEN__
// The page's clipboard, which a page may write while the player's tap is being handled.
EM_JS(int, vt_write_page_clipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch((error) => console.warn('share: the clipboard refused the text: ' + error));
  return 1;
});
#endif

bool toClipboard(const std::string& text) {
#ifdef __EMSCRIPTEN__
  // True means only that the write was started; a refusal by the browser comes later and reaches
  // just the console.
  if (vt_write_page_clipboard(text.c_str())) return true;
  log::warn("share: this page cannot reach the clipboard");
  return false;
#endif
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
    // Without video SDL was never asked, so its error text would not explain this failure.
    log::warn("share: the clipboard cannot be reached ({})", SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetError() : "no window");
    return false;
  }
  return true;
}

}  // namespace

bool ClipboardShareSheet::shareText(const std::string& text) { return toClipboard(text); }

bool ClipboardShareSheet::sharePicture(const std::filesystem::path& png) { return toClipboard(png.string()); }

}  // namespace vt::services
