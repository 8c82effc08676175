#pragma once
// The windowed frame loop: window events, one application frame, drawing, present, and waiting
// for the frame-rate target when the display's vsync does not already hold the pace.
#include "platform/engine/frame_change.hpp"
#include "platform/engine/press_route.hpp"
#include "platform/engine/window_input.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vt {

class Application;
class BrowserPage;
class Gamepads;
class Window;

/// Spaces frames to a target rate without drifting: each frame has its slot, and a late frame
/// does not make the next ones hurry to catch up by more than one slot.
class FramePacer {
 public:
  explicit FramePacer(int targetFps = 60) { setTarget(targetFps); }

  /// Frames per second to aim for (at least 1).
  void setTarget(int fps);
  /// Seconds per frame at the target.
  double period() const { return period_; }
  /// A frame ended at `now` (seconds on any steady clock): how long to wait before the next.
  double waitAfterFrame(double now);

 private:
  double period_ = 1.0 / 60.0;
  std::optional<double> next_;
};

struct WindowLoopHooks {
  /// The UI's side of every press (see press_route.hpp); the match hears the rest.
  PressHandlers press;
  /// The drawable size changed; also called once before the first frame.
  std::function<void(glm::ivec2)> resized;
  /// Draws one frame into the window's renderer at the drawable size (not while minimised).
  std::function<void(SDL_Renderer*, glm::ivec2)> draw;
  /// Draws only the given rect of the frame over the last one drawn (see GameView::draw); unset:
  /// a frame that changes in part is drawn whole (at the small motion's rate either way).
  std::function<void(SDL_Renderer*, glm::ivec2, const SDL_Rect&)> drawPart;
  /// How the frame to draw would differ from the one on screen (see FrameChange); unset: always
  /// drawn. A frame with window events, and the first, are drawn whatever it says.
  std::function<FrameChange(SDL_Renderer*, glm::ivec2)> change;
  /// A key or controller button that the window does not use itself.
  std::function<void(const KeyPress&)> key;
  /// Runs first in every step with the seconds of the frame to come, before the window's events
  /// are handled (a script queues its taps and keys here).
  std::function<void(double)> beforeFrame;
  /// Runs last in every step that ran a frame, with whether the frame was drawn (in whole or in
  /// part) and presented: work that must not lengthen a drawn frame can wait for one that is not.
  std::function<void(bool)> afterFrame;
};

class WindowLoop {
 public:
  /// The longest frame the game is told about: after a stall the game skips ahead rather than
  /// running a burst of physics steps.
  static constexpr double kMaxFrameSeconds = 0.1;
  /// A picture that holds still is drawn again this often all the same: the world is known to
  /// have started moving only from a draw.
  static constexpr double kStillRedrawSeconds = 0.2;
  /// Frames a second for a small motion alone (a pulse), drawn in part where the window can show
  /// a part alone.
  static constexpr int kSmallMotionFps = 20;

  WindowLoop(Window& window, Application& app, WindowLoopHooks hooks = {});
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  /// Opens the game controllers plugged in now and later (once the window is up: it takes a
  /// moment the launch need not wait for).
  void openGamepads();
  /// Controllers open, 0 before openGamepads.
  int gamepadCount() const;

  /// Runs until the application quits (or `maxFrames` frames have run).
  void run(std::optional<long long> maxFrames = std::nullopt);
  /// In a browser, where nothing may block: hands the frames to the page's animation frames and
  /// returns at once. `finished` runs after the last frame, when the application quits. The loop
  /// and everything its hooks use must outlive the call.
  void runInBrowser(std::function<void()> finished);
  /// Handles the waiting events, runs one frame of `realSeconds`, draws and presents it.
  /// Returns false once the application quits.
  bool step(double realSeconds);
  /// Acts on one event as the window's input says.
  void handle(const SDL_Event& event);

  /// Frames drawn and presented so far.
  long long framesPresented() const { return presented_; }
  /// The input state (pause, fingers).
  const WindowInput& input() const { return input_; }

 private:
  void syncSize();
  /// What of the frame just run is drawn and presented: none, a part or the whole.
  std::optional<FrameChange> drawWanted(double now);
  /// Runs the afterFrame hook; false once the application quits.
  bool endFrame(bool drawn);
  /// Whether to wait after a frame that took `frameSeconds` from its start to its present.
  bool paceNeeded(double frameSeconds);

  /// One browser animation frame: a step of the time since the last one. False after the last.
  bool browserFrame();
  /// Logs the frames presented over `seconds`, and quits the application if it has not.
  void finish(double seconds);

  Window& window_;
  Application& app_;
  WindowLoopHooks hooks_;
  WindowInput input_;
  PressRoute route_;
  /// Inside a step's poll, pause changes wait for its end: only the last one counts.
  bool polling_ = false;
  std::optional<bool> pauseAfterPoll_;
  std::unique_ptr<Gamepads> pads_;
  FramePacer pacer_;
  glm::ivec2 drawable_{0};
  long long presented_ = 0;
  /// When the last frame was presented, on SDL's performance counter; events since then.
  std::optional<double> lastPresent_;
  bool eventsSincePresent_ = false;
  bool presentedLast_ = false;
  /// The display's vsync holds the target rate: no waiting needed after a present.
  bool vsyncPaces_ = false;
  /// Unpaced presented frames measured so far, to check that vsync really waits.
  int vsyncSamples_ = 0;
  double vsyncSeconds_ = 0;
  /// The browser run: the last frame's start on SDL's performance counter, and what to do after.
  double browserLast_ = 0;
  double browserStarted_ = 0;
  std::function<void()> browserFinished_;
  std::unique_ptr<BrowserPage> page_;
};

}  // namespace vt
