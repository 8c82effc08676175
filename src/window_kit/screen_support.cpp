#include "window_kit/screen_support.hpp"

#include "core/audio/sound.hpp"
#include "core/match/input_touch.hpp"
#include "platform/scene/scene.hpp"

namespace vt {

InputTouch* FindTouchGate(const Component& from) { return from.scene().findObjectOfType<InputTouch>(true); }

void SetTouchGate(const Component& from, bool blocked) {
  if (InputTouch* gate = FindTouchGate(from)) gate->BLOCK_INPUT = blocked;
}

void SetShown(const ui::WidgetRef& ref, bool shown) {
  if (ui::Widget* w = ref.get()) w->setActive(shown);
}

bool IsShown(const ui::WidgetRef& ref) {
  const ui::Widget* w = ref.get();
  return w && w->activeSelf();
}

void PlayButtonSound() {
  if (Sound::instance) Sound::instance->PlayButtonSound();
}

}  // namespace vt
