#pragma once
// A script played in a window run, between frames. Waits count the frames' real time. Taps,
// keys and resizes take the player's own path: taps, keys and controller buttons become SDL events
// that the window loop handles as it would the mouse, keyboard and pads (so a tap on a button
// presses it, and F11 toggles fullscreen), and `resize` sets the window's size, whose size-change event refits the
// game. Tap positions and `ui` rects are in window pixels. The window stays open at the end.
#include "platform/engine/script.hpp"
#include "platform/ui/cover.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vt {

class Application;
class Window;

struct WindowScriptHooks {
  /// Where `click NAME` taps, in drawable pixels, or why nothing is pressed.
  std::function<ui::ClickAim(const std::string&)> aim;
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
  /// Commands that failed to do their part (a click on a covered button).
  int failures() const { return failures_; }

 private:
  void run(const ScriptCommand& command);
  /// A press down at `from` (window units), coming up at `to` after `seconds`.
  void startPress(glm::vec2 from, glm::vec2 to, double seconds);
  void pushButton(bool down, glm::vec2 at);
  void pushMotion(glm::vec2 at);
  void click(const std::string& name);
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
  /// A press is down: where it went down and where it comes up, and over how long.
  bool pressing_ = false;
  glm::vec2 pressFrom_{0.f}, pressTo_{0.f};
  double pressSeconds_ = 0;
  int failures_ = 0;
  /// The scene's frame count when the script was made; start-up is complete once it moved on.
  long long firstFrame_ = 0;
};

}  // namespace vt
