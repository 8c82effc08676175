#include "window_kit/ui_pulse.hpp"

#include "platform/scene/scene.hpp"

namespace vt {

void UiPulse::start() {
  ui::WidgetRef target = def_.target;
  TweenOptions options;
  options.ease = Ease::InOutSine;
  options.loops = kLoopForever;
  options.loopType = LoopType::Yoyo;
  // Real time: the hint keeps breathing over a paused match, and the menu never stops.
  options.timeBase = TimeBase::Real;
  scene().tweens().to(
      tweens_,
      [target]() -> float {
        ui::Widget* w = target.get();
        return w ? w->scale().x : 1.f;
      },
      [target](float s) {
        if (ui::Widget* w = target.get()) w->setScale({s, s});
      },
      def_.scale, def_.seconds, std::move(options));
}

}  // namespace vt
