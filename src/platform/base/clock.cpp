/*
 * Steps both clocks by one frame, counting a negative frame time as zero.
 */
#include "platform/base/clock.hpp"

namespace vt {

void Clock::advance(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDeltaTime_ = realSeconds;
  deltaTime_ = realSeconds * timeScale_;
  realTime_ += realSeconds;
  gameTime_ += deltaTime_;
  ++frameCount_;
}

}  // namespace vt
