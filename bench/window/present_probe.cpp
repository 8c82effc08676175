// Preloaded into a program the player's window benchmark runs: notes when frames reach the
// screen (SDL_RenderPresent, or SDL_UpdateWindowSurfaceRects for a frame shown in part), in a
// small file the benchmark maps, so the game of any version and the empty program are timed
// alike, from outside and without logs of their own.
#include "present_record.hpp"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

vt::bench::PresentRecord* record() {
  static vt::bench::PresentRecord* mapped = [] () -> vt::bench::PresentRecord* {
    const char* path = std::getenv("VT_PRESENT_RECORD");
    if (!path) return nullptr;
    const int fd = open(path, O_RDWR);
    if (fd < 0) return nullptr;
    void* at = mmap(nullptr, sizeof(vt::bench::PresentRecord), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return at == MAP_FAILED ? nullptr : static_cast<vt::bench::PresentRecord*>(at);
  }();
  return mapped;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  if (vt::bench::PresentRecord* r = record()) r->presented(vt::bench::monotonicNanoseconds());
}

// A frame shown in part (the software renderer's changed rect alone) reaches the screen here.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static const Update real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = real(window, rects, count);
  if (vt::bench::PresentRecord* r = record()) r->presented(vt::bench::monotonicNanoseconds());
  return result;
}
