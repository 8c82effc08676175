#pragma once

namespace vt {

/// How a frame drawn now would differ from the one on screen.
enum class FrameChange {
  Same,   ///< the same picture
  Small,  ///< a small part moves (a pulsing button): a lower frame rate shows it as well
  Whole,  ///< anything else, or not known without drawing
};

}  // namespace vt
