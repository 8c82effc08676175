#pragma once
// One running game: drives the scene's frames and keeps the saved state safe around them
// (auto-flush every frame, flush on pause and on quit).
#include <functional>

namespace vt {

class Scene;
class Store;

class Application {
 public:
  Application(Scene& scene, Store& store) : scene_(scene), store_(store) {}

  Scene& scene() { return scene_; }
  Store& store() { return store_; }

  /// One frame of `realSeconds`, then the store's auto-flush check.
  void frame(double realSeconds);
  /// The application goes to the background (true) or returns (false). Going away flushes.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  /// Tells every component, then flushes. Further frames are refused.
  void quit();
  bool quitting() const { return quit_; }

  /// Runs after every frame (the window's renderer hooks in here).
  std::function<void()> afterFrame;

  /// After this many frames the memory freed by the launch goes back to the system.
  static constexpr int kFramesBeforeTrim = 2;
  /// Once more when the still shapes of the first screen have their textures, which are made a
  /// few a frame over the first frames.
  static constexpr int kFramesBeforeSecondTrim = 30;
  /// And then every this many frames (half a minute at 60 frames a second); it takes well under a
  /// millisecond.
  static constexpr int kFramesBetweenTrims = 1800;

 private:
  Scene& scene_;
  Store& store_;
  bool paused_ = false;
  bool quit_ = false;
  long long framesRun_ = 0;
};

}  // namespace vt
