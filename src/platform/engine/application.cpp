#include "platform/engine/application.hpp"

#include "platform/base/freed_memory.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

namespace vt {

void Application::frame(double realSeconds) {
  if (quit_) return;
  scene_.runFrame(realSeconds);
  store_.tick(scene_.clock().realTime());
  if (afterFrame) afterFrame();
  // The launch and the first drawn frame free much they only needed once, and play keeps freeing
  // what one match or window needed; the allocator would hold on to all of it.
  ++framesRun_;
  if (framesRun_ == kFramesBeforeTrim || framesRun_ == kFramesBeforeSecondTrim || framesRun_ % kFramesBetweenTrims == 0) returnFreedMemory();
}

void Application::setPaused(bool paused) {
  if (paused == paused_ || quit_) return;
  paused_ = paused;
  scene_.applicationPause(paused);
  if (paused) store_.flush();
}

void Application::quit() {
  if (quit_) return;
  quit_ = true;
  scene_.applicationQuit();
  store_.flush();
}

}  // namespace vt
