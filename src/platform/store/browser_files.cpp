#include "platform/store/browser_files.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page mounts the save's folder on IndexedDB before the game starts (and sets
// Module.voltraneStorage to false when storage is refused: play then goes on unsaved). A tab
// whose save another tab took over is read-only: its older copy must not overwrite the newer.
EM_JS(void, vt_persist_save_files, (), {
  if (Module.voltraneStorage === false || Module.voltraneReadOnly) return;
  const state = Module.voltraneSync || (Module.voltraneSync = {running: false, again: false});
  if (state.running) {
    state.again = true;
    return;
  }
  const run = () => {
    state.running = true;
    state.again = false;
    FS.syncfs(false, (error) => {
      state.running = false;
      if (error) {
        console.warn('store: the save could not be copied to the browser storage: ' + error);
        if (Module.voltraneSaveFailed) Module.voltraneSaveFailed(String(error));
      }
      if (state.again) run();
    });
  };
  run();
});

namespace vt {

void persistSaveFiles() { vt_persist_save_files(); }

}  // namespace vt
#else

namespace vt {

void persistSaveFiles() {}

}  // namespace vt
#endif
