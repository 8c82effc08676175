/*
 * Builds an image widget from its definition and clamps the fill fraction to 0..1, both at
 * construction and on later changes.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

namespace vt::ui {

Image::Image(ImageDef def) : Image(std::move(def), WidgetKind::Image) {}

Image::Image(ImageDef def, WidgetKind kind)
    : Widget(std::move(def.widget), kind), style_(std::move(def.style)), fillAmount_(std::clamp(def.fillAmount, 0.f, 1.f)) {
  setRaycastTarget(def.raycastTarget);
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

}  // namespace vt::ui
