#include "platform/engine/headless_runner.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/scene/scene.hpp"

#include <cmath>

namespace vt {

HeadlessRunner::HeadlessRunner(Application& app, HeadlessHooks hooks)
    : app_(app), hooks_(std::move(hooks)), route_(app.scene().input(), hooks_.press) {}

bool HeadlessRunner::limitReached() const {
  // The 1e-9 absorbs rounding: sixty added steps of 1/60 may come to a hair under 1, and a limit
  // of 1 second would then cost one frame too many.
  return app_.quitting() || (limit_ && app_.scene().clock().gameTime() >= *limit_ - 1e-9);
}

bool HeadlessRunner::runFor(double seconds) {
  // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 1 (from 0.6) and 0.005
  // s gives none (from 0.3).
  const auto frames = static_cast<long long>(std::llround(seconds / kFrameSeconds));
  for (long long i = 0; i < frames; ++i) {
    if (limitReached()) return false;
    app_.frame(kFrameSeconds);
  }
  return !limitReached();
}

void HeadlessRunner::pressKey(const ScriptCommand& command) {
  const auto press = command.kind == ScriptCommand::Kind::Pad ? parsePadButton(command.text) : parseKeyPress(command.text);
  if (!press) return;  // the script was checked when it was read
  if (press->togglesFullscreen()) {
    log::info("key: {}: a headless run has no window to make fullscreen", press->text());
  } else if (hooks_.key) {
    hooks_.key(*press);
  } else {
    log::warn("key: this run has no keys, \"{}\" not pressed", press->text());
  }
}

void HeadlessRunner::press(glm::vec2 from, glm::vec2 to, double seconds) {
  route_.down(from);
  const auto frames = static_cast<long long>(std::llround(seconds / kFrameSeconds));
  for (long long i = 1; i <= frames && !limitReached(); ++i) {
    app_.frame(kFrameSeconds);
    route_.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  route_.up(to);
}

void HeadlessRunner::click(const std::string& name) {
  if (!hooks_.aim) {
    log::warn("click: this run has no UI, \"{}\" not pressed", name);
    return;
  }
  const ui::ClickAim aim = hooks_.aim(name);
  if (aim.point) {
    press(*aim.point, *aim.point, kDefaultTapHold);
    return;
  }
  log::warn("{}", aim.problem);
  if (aim.covered) ++failures_;
}

void HeadlessRunner::run(const std::vector<ScriptCommand>& script, std::optional<double> maxGameSeconds) {
  limit_ = maxGameSeconds;
  failures_ = 0;
  using Kind = ScriptCommand::Kind;
  // A player meets the game after a first frame, when every manager has started; a press or a
  // look before it would meet screens that have not shown themselves yet.
  const long long firstFrame = app_.scene().frameCount();
  for (const auto& command : script) {
    if (limitReached()) break;
    if (command.kind != Kind::Wait && command.kind != Kind::Quit && app_.scene().frameCount() == firstFrame) {
      app_.frame(kFrameSeconds);
    }
    switch (command.kind) {
      case Kind::Wait:
        runFor(command.seconds);
        break;
      case Kind::Tap:
        press({command.x, command.y}, {command.x, command.y}, command.seconds);
        break;
      case Kind::Drag:
        press({command.x, command.y}, {command.x2, command.y2}, command.seconds);
        break;
      case Kind::Click:
        click(command.text);
        break;
      case Kind::Key:
      case Kind::Pad:
        pressKey(command);
        break;
      case Kind::Screenshot:
        if (hooks_.screenshot) {
          if (!hooks_.screenshot(command.text)) ++failures_;
        } else {
          log::warn("screenshot: this run draws nothing, \"{}\" not written", command.text);
        }
        break;
      case Kind::Ui:
        if (hooks_.ui) {
          hooks_.ui(command.text);
        } else {
          log::warn("ui: this run has no UI, \"{}\" not written", command.text);
        }
        break;
      case Kind::Resize:
        if (hooks_.resize) {
          hooks_.resize({command.width, command.height});
        } else {
          log::warn("resize: this run draws nothing to resize");
        }
        break;
      case Kind::Background:
        app_.setPaused(true);
        runFor(command.seconds);
        app_.setPaused(false);
        break;
      case Kind::Quit:
        app_.quit();
        break;
    }
  }
  // A press queued by the script's last command still reaches the game.
  if (!limitReached()) app_.frame(kFrameSeconds);
  while (limit_ && !limitReached()) app_.frame(kFrameSeconds);
  if (!app_.quitting()) app_.quit();
}

}  // namespace vt
