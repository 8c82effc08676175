#pragma once
// A gentle, endless breath of a widget's scale that draws the eye (the start button, the hints).
#include <memory>

#include "platform/scene/component.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

struct UiPulseDef {
  /// The widget that breathes.
  ui::WidgetRef target;
  /// Its scale at the top of each breath.
  float scale = 1.05f;
  /// Seconds from rest to the top of a breath.
  float seconds = 0.8f;
};

class UiPulse : public Component {
 public:
  explicit UiPulse(UiPulseDef def) : def_(std::move(def)) {}

  /// Starts breathing; it goes on for the component's life and stops if the widget goes.
  void start() override;

 private:
  UiPulseDef def_;
  std::shared_ptr<int> tweens_ = std::make_shared<int>(0);
};

}  // namespace vt
