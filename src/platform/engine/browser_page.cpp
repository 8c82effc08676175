#include "platform/engine/browser_page.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/store/store.hpp"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace vt {
namespace {

BrowserPage* current = nullptr;

#ifdef __EMSCRIPTEN__
EM_BOOL onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*user*/) {
  if (current && event->hidden) current->hidden();
  return EM_FALSE;
}

const char* onUnload(int /*type*/, const void* /*event*/, void* /*user*/) {
  if (current) current->hidden();
  return nullptr;  // no question to the player
}
#endif

}  // namespace

BrowserPage::BrowserPage(WindowLoop& loop, Window& window, Application& app) : loop_(loop), window_(window), app_(app) {
  current = this;
#ifdef __EMSCRIPTEN__
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &onVisibility);
  emscripten_set_beforeunload_callback(nullptr, &onUnload);
  // The page has sized the canvas before the game started; take that size now.
  EM_ASM({
    if (Module.voltraneCanvasSize) Module._voltrane_resize(Module.voltraneCanvasSize[0], Module.voltraneCanvasSize[1]);
  });
#endif
}

BrowserPage::~BrowserPage() {
  if (current == this) current = nullptr;
#ifdef __EMSCRIPTEN__
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_beforeunload_callback(nullptr, nullptr);
#endif
}

void BrowserPage::resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // The window event this sends reaches the game with the next frame's events.
  SDL_SetWindowSize(window_.sdlWindow(), width, height);
}

void BrowserPage::hidden() {
  log::info("page: hidden; saving");
  // The window's own hidden event comes again with the next frame's events; the window input
  // takes it as no change then.
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_HIDDEN;
  event.window.windowID = SDL_GetWindowID(window_.sdlWindow());
  loop_.handle(event);
  app_.store().flush();
}

void BrowserPage::saveNow() { app_.store().flush(); }

}  // namespace vt

#ifdef __EMSCRIPTEN__
extern "C" {

// Called by the page whenever it sizes the canvas (load, rotation, a browser window resized).
EMSCRIPTEN_KEEPALIVE void voltrane_resize(int width, int height) {
  if (vt::current) vt::current->resize(width, height);
}

// Called by the page before another tab of the game takes the save over.
EMSCRIPTEN_KEEPALIVE void voltrane_save_now() {
  if (vt::current) vt::current->saveNow();
}

}  // extern "C"
#endif
