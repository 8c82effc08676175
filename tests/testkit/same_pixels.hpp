#pragma once
// Whether two 32-bit surfaces hold the same pixels, byte for byte (their pitches may differ).
#include <SDL2/SDL_surface.h>

#include <cstring>

namespace vt::test {

inline bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch, static_cast<const char*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace vt::test
