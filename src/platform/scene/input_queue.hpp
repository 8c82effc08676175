#pragma once
// Presses that arrived since the last frame: one event per new touch or primary-button press.
#include <glm/vec2.hpp>

#include <vector>

namespace vt {

struct PressEvent {
  /// Window pixels, origin at the top left.
  glm::vec2 position{0.f};
};

class InputQueue {
 public:
  void pushPress(glm::vec2 windowPixels) { presses_.push_back({windowPixels}); }
  const std::vector<PressEvent>& presses() const { return presses_; }
  void clear() { presses_.clear(); }

  /// The window size in pixels, needed to turn window positions into screen positions.
  glm::ivec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

 private:
  std::vector<PressEvent> presses_;
  glm::ivec2 screenSize_{540, 960};
};

}  // namespace vt
