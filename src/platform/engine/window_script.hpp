#pragma once
// A script played in a window run, between frames. Waits count the frames' real time. Taps,
// keys and resizes take the player's own path: taps, keys and controller buttons become SDL events
// that the window loop handles as it would the mouse, keyboard and pads (so a tap on a button
// presses it, and F11 toggles fullscreen), and `resize` sets the window's size, whose size-change event refits the
// game. Tap positions and `ui` rects are in window pixels. The window stays open at the end.
#include "platform/engine/script.hpp"

#include <functional>
#include <string>
#include <vector>

namespace vt {

class Application;
class Window;

struct WindowScriptHooks {
  /// Presses a UI button by name; it logs why when there is none.
  std::function<bool(const std::string&)> click;
  /// Saves the current frame as a PNG.
  std::function<void(const std::string&)> screenshot;
  /// Writes the shown widgets; the argument is drawable pixels per window pixel.
  std::function<void(const std::string&, float)> ui;
};

class WindowScript {
 public:
  WindowScript(Window& window, Application& app, std::vector<ScriptCommand> script, WindowScriptHooks hooks = {});

  /// Before a frame of `realSeconds`: runs the commands that are due, up to the next wait, then
  /// counts the frame off that wait. Nothing runs before the first frame, which completes start-up.
  void beforeFrame(double realSeconds);
  /// Every command has run (the last wait may still be going).
  bool finished() const { return next_ >= script_.size(); }

 private:
  void run(const ScriptCommand& command);
  void pushClick(float x, float y);
  void pushKey(const std::string& text);
  void pushPadButton(const std::string& name);

  Window& window_;
  Application& app_;
  std::vector<ScriptCommand> script_;
  WindowScriptHooks hooks_;
  std::size_t next_ = 0;
  double waitLeft_ = 0;
  /// A background wait is running: the application resumes when it ends.
  bool inBackground_ = false;
  /// The scene's frame count when the script was made; start-up is complete once it moved on.
  long long firstFrame_ = 0;
};

}  // namespace vt
