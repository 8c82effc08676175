#include "window_kit/window_anime_manager.hpp"

#include <glm/vec4.hpp>

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"

namespace vt {

namespace {

glm::vec4 toVec(ui::Color c) { return {c.r, c.g, c.b, c.a}; }
ui::Color toColor(glm::vec4 v) { return {v.r, v.g, v.b, v.a}; }

}  // namespace

void WindowAnimeManager::ShowWindowAnime() {
  killRunning();
  log::info("!!!!!!!!!!!!!!window1");
  if (ui::Widget* panel = WindowUI.get()) {
    panel->rect().offset.x = kEnterX;
    slide(WindowUI, kOpenX);
  }
  log::info("!!!!!!!!!!!!!!window2");
  if (ui::Widget* panel = CellUI.get()) {
    panel->rect().offset.x = kEnterX;
    slide(CellUI, kOpenX);
  }
  log::info("!!!!!!!!!!!!!!window3");
  if (ui::Widget* backdrop = MainUIBG.get()) {
    backdrop->setColor(kBackdropHidden);
    fade(kBackdropShown, [this] {
      if (ui::Widget* close = CloseBtn.get()) close->setActive(true);
    });
  }
  log::info("!!!!!!!!!!!!!!window4");
}

void WindowAnimeManager::HideWindowAnime() {
  killRunning();
  if (ui::Widget* close = CloseBtn.get()) close->setActive(false);
  slide(WindowUI, kLeaveX);
  slide(CellUI, kLeaveX);
  if (MainUIBG) fade(kBackdropHidden, [this] { HideMainUI(); });
}

void WindowAnimeManager::HideMainUI() {
  if (ui::Widget* root = MainUI.get()) root->setActive(false);
}

bool WindowAnimeManager::animating() const { return scene().tweens().activeCount(tweens_) > 0; }

void WindowAnimeManager::killRunning() { scene().tweens().killAll(tweens_); }

void WindowAnimeManager::slide(ui::WidgetRef& panel, float to) {
  if (!panel) return;
  ui::WidgetRef target = panel;
  scene().tweens().to(
      tweens_,
      [target]() -> float {
        ui::Widget* w = target.get();
        return w ? w->rect().offset.x : 0.f;
      },
      [target](float x) {
        if (ui::Widget* w = target.get()) w->rect().offset.x = x;
      },
      to, AnimeDuration);
}

void WindowAnimeManager::fade(ui::Color to, std::function<void()> onDone) {
  ui::WidgetRef target = MainUIBG;
  TweenOptions options;
  options.onComplete = std::move(onDone);
  scene().tweens().to(
      tweens_,
      [target]() -> glm::vec4 {
        ui::Widget* w = target.get();
        return w ? toVec(w->color()) : glm::vec4(0.f);
      },
      [target](glm::vec4 c) {
        if (ui::Widget* w = target.get()) w->setColor(toColor(c));
      },
      toVec(to), AnimeDuration, std::move(options));
}

}  // namespace vt
