#include "services/video/video_overlay.hpp"

#include "economy/skins/skin_manager.hpp"
#include "platform/scene/scene.hpp"
#include "window_kit/screen_support.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"

#include <fmt/format.h>

#include <cmath>

namespace vt {

void VideoOverlay::Play(double seconds, std::function<void(bool)> done) {
  // A video asked for while one plays ends the first as closed.
  if (done_) finish(false);
  remaining_ = seconds;
  played_ = 0;
  done_ = std::move(done);
  SetShown(root, true);
  // Draws at once, so the previous video's last skin and number don't show until the next update.
  showFrame();
}

void VideoOverlay::update() {
  if (!done_) return;
  // Unscaled, so the countdown goes on while the game is paused.
  const double dt = gameObject().scene().clock().unscaledDeltaTime();
  remaining_ -= dt;
  played_ += dt;
  if (remaining_ <= 0) {
    finish(true);
    return;
  }
  showFrame();
}

void VideoOverlay::CloseVideo() {
  if (done_) finish(false);
}

void VideoOverlay::finish(bool watched) {
  SetShown(root, false);
  // The callback is taken out and the member cleared before the call, so a callback that starts
  // another video does not have its new state wiped. Assigning null is needed because a moved-from
  // function has no guaranteed value.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(watched);
}

void VideoOverlay::showFrame() {
  // The skins one after another, each with its name.
  const auto& skins = SkinCatalogue();
  if (!skins.empty()) {
    // With 2 seconds per skin and three skins, 7 seconds played gives 3.5, cut to 3, and wraps
    // round to skin 0.
    const auto index = static_cast<std::size_t>(played_ / secondsPerSkin) % skins.size();
    if (ui::Image* image = showcase.get()) image->style().texture = skins[index].icon;
    if (ui::Label* label = caption.get()) label->setText(skins[index].skinName);
  }
  // Rounded up, so 4.2 seconds left reads 5, and 1 stays until the time is over.
  if (ui::Label* label = countdown.get()) label->setText(fmt::format("{}", static_cast<int>(std::ceil(remaining_))));
}

void BuildVideoOverlay(ui::Widget& root, const UiSheet& sheet, VideoOverlay& overlay) {
  constexpr const char* kTable = "video";
  ui::Image& backdrop = AddImage(root, sheet.box(kTable, "backdrop"), "VideoOverlay", false);
  // The backdrop takes touches over its area, while the glow is set not to.
  backdrop.setRaycastTarget(true);
  overlay.root = backdrop.ref();
  AddImage(backdrop, sheet.box(kTable, "glow"), "VideoGlow").setRaycastTarget(false);
  overlay.showcase = AddImage(backdrop, sheet.box(kTable, "showcase"), "VideoShowcase");
  overlay.caption = AddTextLabel(backdrop, sheet.box(kTable, "caption"), "VideoCaption");
  AddTextLabel(backdrop, sheet.box(kTable, "title"), "VideoTitle");
  ui::Image& clock = AddImage(backdrop, sheet.box(kTable, "countdown"), "VideoCountdown");
  overlay.countdown = AddTextLabel(clock, sheet.box(kTable, "countdown_text"), "VideoCountdownText");
  ui::Button& close = AddButton(backdrop, sheet.box(kTable, "close"), "CloseVideo", [&overlay] { overlay.CloseVideo(); });
  AddTextLabel(close, sheet.box(kTable, "close_icon"), "CloseVideoIcon");
  // showFrame divides by this, so the sheet must give a value above zero.
  overlay.secondsPerSkin = sheet.number(kTable, "seconds_per_skin");
}

}  // namespace vt
