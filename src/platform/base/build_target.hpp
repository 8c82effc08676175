#pragma once
// What the program is built for, where the desktop and the browser build part ways.

namespace vt {

/// Built to run in a web page (WebAssembly): the page drives the frames, and there are no worker
/// threads, processes or desktop services.
constexpr bool kInBrowser =
#ifdef __EMSCRIPTEN__
    true;
#else
    false;
#endif

}  // namespace vt
