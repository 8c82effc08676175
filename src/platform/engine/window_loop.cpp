#include "platform/engine/window_loop.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/browser_page.hpp"
#include "platform/engine/gamepads.hpp"
#include "platform/engine/window.hpp"
#include "platform/scene/scene.hpp"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>

namespace vt {

void FramePacer::setTarget(int fps) {
  const double period = 1.0 / std::max(1, fps);
  // Slots counted with the old period no longer fit, so a new rate starts afresh. Setting the same
  // rate again, as run() does after its frames, keeps them.
  if (period != period_) next_.reset();
  period_ = period;
}

double FramePacer::waitAfterFrame(double now) {
  // With a 10 ms period, a first frame ending at 0 sets the next slot to 10. One ending at 4 waits
  // 6 and moves the slot to 20; one ending at 23 is 3 late, does not wait and moves it to 30. One
  // ending at 45 is 15 late, more than a period, so the slot becomes 55.
  if (!next_ || now - *next_ > period_) {
    // First frame, or so late that its slot is gone: count the slots from here.
    next_ = now + period_;
    return 0.0;
  }
  const double wait = std::max(0.0, *next_ - now);
  *next_ += period_;
  return wait;
}

WindowLoop::WindowLoop(Window& window, Application& app, WindowLoopHooks hooks)
    : window_(window), app_(app), hooks_(std::move(hooks)), route_(app.scene().input(), hooks_.press) {
  syncSize();
  const int refresh = window_.refreshRate();
  const int target = app_.scene().clock().targetFrameRate();
  vsyncPaces_ = window_.vsync() && (refresh == 0 || refresh <= target + 5);
}

// Defined here, where Gamepads and BrowserPage are complete types, as unique_ptr needs to delete
// them.
WindowLoop::~WindowLoop() = default;

void WindowLoop::openGamepads() {
  if (!pads_) pads_ = std::make_unique<Gamepads>();
}

int WindowLoop::gamepadCount() const { return pads_ ? pads_->count() : 0; }

void WindowLoop::syncSize() {
  const glm::ivec2 drawable = window_.drawableSize();
  input_.setSizes(window_.windowSize(), drawable);
  // The input scale above is renewed even when the pixels are unchanged, since the window units
  // may differ. What follows runs just for a new drawable size.
  if (drawable == drawable_) return;
  if (drawable_ != glm::ivec2(0)) log::info("window: now {}x{} pixels", drawable.x, drawable.y);
  drawable_ = drawable;
  app_.scene().input().setScreenSize(drawable);
  if (hooks_.resized) hooks_.resized(drawable);
}

void WindowLoop::handle(const SDL_Event& event) {
  const auto action = input_.translate(event);
  if (!action) return;
  using Kind = WindowAction::Kind;
  switch (action->kind) {
    case Kind::Press:
      route_.down(action->position);
      break;
    case Kind::Release:
      route_.up(action->position);
      break;
    case Kind::Move:
      route_.move(action->position);
      break;
    case Kind::Pause:
    case Kind::Resume:
      if (polling_) {
        pauseAfterPoll_ = action->kind == Kind::Pause;
      } else {
        app_.setPaused(action->kind == Kind::Pause);
      }
      break;
    case Kind::Resize:
      syncSize();
      break;
    case Kind::Quit:
      app_.quit();
      break;
    case Kind::ToggleFullscreen:
      window_.toggleFullscreen();
      syncSize();
      break;
    case Kind::Key:
      if (hooks_.key) hooks_.key(action->key);
      break;
    case Kind::PadAdded:
      if (pads_) pads_->added(action->pad);
      break;
    case Kind::PadRemoved:
      if (pads_) pads_->removed(action->pad);
      break;
  }
}

namespace {

double secondsNow() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

}  // namespace

std::optional<FrameChange> WindowLoop::drawWanted(double now) {
  using Kind = FrameChange::Kind;
  const FrameChange whole{};
  if (!hooks_.change || !lastPresent_ || eventsSincePresent_) return whole;
  const double since = now - *lastPresent_;
  const FrameChange change = hooks_.change(window_.renderer(), drawable_);
  switch (change.kind) {
    case Kind::Same:
      if (since >= kStillRedrawSeconds) return whole;
      return std::nullopt;
    case Kind::Part:
      if (since < 1.0 / kSmallMotionFps) return std::nullopt;
      if (hooks_.drawPart && window_.presentsParts()) return change;
      return whole;
    case Kind::Whole:
      return whole;
  }
  return whole;
}

bool WindowLoop::step(double realSeconds) {
  const double frameSeconds = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  if (hooks_.beforeFrame) hooks_.beforeFrame(frameSeconds);
  // What the window went through between two frames counts as where it ended: a window that
  // is hidden and shown again at once (mapped twice by X without a window manager) never paused.
  polling_ = true;
  pauseAfterPoll_.reset();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    eventsSincePresent_ = true;
    handle(event);
  }
  polling_ = false;
  if (pauseAfterPoll_) app_.setPaused(*pauseAfterPoll_);
  if (app_.quitting()) return false;
  app_.frame(frameSeconds);
  presentedLast_ = false;
  if (app_.quitting()) return false;
  if (input_.minimized()) return endFrame(false);
  syncSize();
  const double now = secondsNow();
  // The headless run and the game's frames go on alike; only the window's drawing rests.
  const std::optional<FrameChange> wanted = drawWanted(now);
  if (!wanted) return endFrame(false);
  window_.tellDirectSurface();
  if (wanted->kind == FrameChange::Kind::Part) {
    hooks_.drawPart(window_.renderer(), drawable_, wanted->part);
    window_.present(&wanted->part);
  } else {
    if (hooks_.draw) hooks_.draw(window_.renderer(), drawable_);
    window_.present();
  }
  presentedLast_ = true;
  lastPresent_ = now;
  eventsSincePresent_ = false;
  ++presented_;
  return endFrame(true);
}

bool WindowLoop::endFrame(bool drawn) {
  if (hooks_.afterFrame) hooks_.afterFrame(drawn);
  return !app_.quitting();
}

bool WindowLoop::paceNeeded(double frameSeconds) {
  // A step that presented nothing was not held back by vsync, so without a wait the loop would
  // spin.
  if (!presentedLast_ || !vsyncPaces_) return true;
  // Some drivers accept vsync and then do not wait (virtual displays): if unpaced frames come
  // much faster than the target, stop trusting it.
  constexpr int kSamples = 30;
  if (vsyncSamples_ < kSamples) {
    ++vsyncSamples_;
    vsyncSeconds_ += frameSeconds;
    // At a target of 60 the period is 16.7 ms, so an average below about 14.2 ms over the 30
    // samples ends the trust in vsync for good.
    if (vsyncSamples_ == kSamples && vsyncSeconds_ / kSamples < 0.85 * pacer_.period()) {
      vsyncPaces_ = false;
      log::info("window: vsync does not hold {} frames a second; frames are paced instead",
                app_.scene().clock().targetFrameRate());
    }
  }
  return !vsyncPaces_;
}

void WindowLoop::finish(double seconds) {
  log::info("window: {} frames presented in {:.1f} s ({:.1f} a second)", presented_, seconds,
            seconds > 0 ? static_cast<double>(presented_) / seconds : 0.0);
  // Reached without a quit when run() has used up maxFrames.
  if (!app_.quitting()) app_.quit();
}

void WindowLoop::runInBrowser(std::function<void()> finished) {
  browserFinished_ = std::move(finished);
  page_ = std::make_unique<BrowserPage>(*this, window_, app_);
  browserStarted_ = secondsNow();
  // Set one target frame back, so that the first step gets about 1/60 s at a target of 60 rather
  // than almost nothing.
  browserLast_ = browserStarted_ - 1.0 / app_.scene().clock().targetFrameRate();
#ifdef __EMSCRIPTEN__
  // 0 frames a second: the page's own animation frames set the pace (the display's rate), and
  // stop while the tab is hidden.
  emscripten_set_main_loop_arg([](void* loop) { static_cast<WindowLoop*>(loop)->browserFrame(); }, this, 0, false);
#else
  // Without a browser the same frames run back to back.
  while (browserFrame()) {
  }
#endif
}

bool WindowLoop::browserFrame() {
  const double now = secondsNow();
  const double frameSeconds = now - browserLast_;
  browserLast_ = now;
  if (step(frameSeconds)) return true;
#ifdef __EMSCRIPTEN__
  emscripten_cancel_main_loop();
#endif
  // The summary and the quit come first, then the page object goes, and the caller's callback runs
  // last.
  finish(now - browserStarted_);
  page_.reset();
  if (browserFinished_) browserFinished_();
  return false;
}

void WindowLoop::run(std::optional<long long> maxFrames) {
  auto now = secondsNow;
  const double started = now();
  double last = started;
  double frameSeconds = 1.0 / app_.scene().clock().targetFrameRate();
  // Steps are counted here, including those that present nothing while minimised.
  for (long long frame = 0; !maxFrames || frame < *maxFrames; ++frame) {
    if (!step(frameSeconds)) break;
    // Read again after the step because the game may have changed its target rate.
    pacer_.setTarget(app_.scene().clock().targetFrameRate());
    const double ended = now();
    if (paceNeeded(ended - last)) {
      const double wait = pacer_.waitAfterFrame(ended);
      // SDL_Delay takes whole milliseconds, so 6.4 ms becomes 6. The error does not build up, as
      // the pacer's slots do not depend on how long the sleep really took.
      if (wait > 0) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000.0)));
    }
    const double t = now();
    // Measured after the wait, so the next step is told of the work and the sleep together.
    frameSeconds = t - last;
    last = t;
  }
  finish(now() - started);
}

}  // namespace vt
