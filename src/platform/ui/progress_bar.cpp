/*
 * Builds a bar from two child images, a track and a fill over it. Setting the value only stores
 * it; the layout pass turns it into the fill's width.
 */
#include "platform/ui/progress_bar.hpp"

#include <algorithm>

namespace vt::ui {

ProgressBar::ProgressBar(ProgressBarDef def)
    : Widget(std::move(def.widget), WidgetKind::ProgressBar), cornerRadius_(def.cornerRadius), inset_(def.inset) {
  track_ = &add<Image>(ImageDef{.widget = {.name = "Track", .rect = RectDef::stretch(), .color = def.trackColor}});
  fill_ = &add<Image>(ImageDef{
      .widget = {.name = "Fill", .rect = RectDef::stretch(inset_, inset_, inset_, inset_), .color = def.fillColor},
      .style = {.gradientBottom = def.fillGradientBottom}});
  setValue(def.value);
}

void ProgressBar::setValue(float value) { value_ = std::clamp(value, 0.f, 1.f); }

void ProgressBar::arrangeChildren() {
  const float height = localSize().y;
  const float radius = cornerRadius_ < 0 ? height / 2 : cornerRadius_;
  track_->style().cornerRadius = radius;
  fill_->style().cornerRadius = std::max(0.f, radius - inset_);
  const float innerWidth = std::max(0.f, localSize().x - 2 * inset_);
  // The size is relative to the stretched parent: 212 wide, inset 6 and value 0.5 give -12 - 100 =
  // -112, leaving a fill of 100.
  fill_->rect().size.x = -2 * inset_ - innerWidth * (1 - value_);
  fill_->setActive(value_ > 0);
}

}  // namespace vt::ui
