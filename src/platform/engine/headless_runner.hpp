#pragma once
// Runs a script against the game without a window: fixed 1/60 s frames, as fast as the CPU allows.
#include "platform/engine/key_press.hpp"
#include "platform/engine/press_route.hpp"
#include "platform/engine/script.hpp"
#include "platform/ui/cover.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vt {

class Application;

struct HeadlessHooks {
  /// Where the UI hears a press before the match does (see press_route.hpp).
  PressHandlers press;
  /// Where `click NAME` taps, in drawing pixels, or why nothing is pressed.
  std::function<ui::ClickAim(const std::string&)> aim;
  /// A key or controller button press (a window would have handled F11 and Alt+Enter itself).
  std::function<void(const KeyPress&)> key;
  /// Saves the current frame as a PNG; false (and it logs why) when the file was not written.
  std::function<bool(const std::string&)> screenshot;
  /// Writes the shown widgets into the file, one JSON object a line.
  std::function<void(const std::string&)> ui;
  /// The drawing becomes this many pixels, as a window's size change would make it.
  std::function<void(glm::ivec2)> resize;
};

class HeadlessRunner {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  HeadlessRunner(Application& app, HeadlessHooks hooks = {});

  /// Runs `script`, then frames until `maxGameSeconds` of game time (when given). The run also
  /// ends at `quit` or once game time reaches the limit, whichever comes first.
  void run(const std::vector<ScriptCommand>& script, std::optional<double> maxGameSeconds);
  /// Commands of the last run that failed to do their part (a screenshot not written, a click
  /// on a covered button).
  int failures() const { return failures_; }

 private:
  /// Runs frames for `seconds` of real time; false once the run must end.
  bool runFor(double seconds);
  bool limitReached() const;
  /// A `key` or `pad` command, as the window would hand it on.
  void pressKey(const ScriptCommand& command);
  /// A press down at `from`, moved on each frame to reach `to` after `seconds`, then up there.
  void press(glm::vec2 from, glm::vec2 to, double seconds);
  void click(const std::string& name);

  Application& app_;
  HeadlessHooks hooks_;
  PressRoute route_;
  std::optional<double> limit_;
  int failures_ = 0;
};

}  // namespace vt
