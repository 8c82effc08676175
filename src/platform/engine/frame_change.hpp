#pragma once
#include <SDL2/SDL_rect.h>

namespace vt {

/// How a frame drawn now would differ from the one on screen.
struct FrameChange {
  enum class Kind {
    Same,   ///< the same picture
    Part,   ///< only `part` differs (a pulsing button): drawing and showing that rect is enough
    Whole,  ///< anything else, or not known without drawing
  };
  Kind kind = Kind::Whole;
  /// Part: the pixels that differ, in drawable pixels.
  SDL_Rect part{};
};

}  // namespace vt
