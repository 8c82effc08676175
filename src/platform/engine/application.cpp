#include "platform/engine/application.hpp"

#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

namespace vt {

void Application::frame(double realSeconds) {
  if (quit_) return;
  scene_.runFrame(realSeconds);
  store_.tick(scene_.clock().realTime());
  if (afterFrame) afterFrame();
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
