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

/// Built for a phone, whose rate button leads to its store. Linux and the web page are not: their
/// rate button opens the game's own page.
constexpr bool kOnPhone =
#if defined(__ANDROID__)
    true;
#else
    false;
#endif

}  // namespace vt
