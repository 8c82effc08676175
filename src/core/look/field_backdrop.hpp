#pragma once
// The backdrop of a match: the pitch, and a goal around each goal mouth.
#include "core/look/goal.hpp"
#include "core/look/pitch.hpp"
#include "platform/render/background_cache.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace vt::look {

/// One goal mouth and the goal around it.
struct GoalView {
  /// The mouth's strip on the pitch.
  render::Rect mouth;
  /// The mouth's colour.
  glm::vec4 color{1.f};
  /// The goal's frame and net, already fitted around the mouth.
  GoalDef goal{};
};

struct FieldBackdrop final : render::Backdrop {
  /// The grass and its markings, over the whole view.
  PitchDef pitch{};
  /// Drawn over the pitch in order.
  std::vector<GoalView> goals;

  /// True for another field with the same pitch and goals.
  bool sameAs(const render::Backdrop& other) const override;
  /// The pitch, then each goal with its mouth.
  void paint(render::Batcher& batcher) const override;
};

}  // namespace vt::look
