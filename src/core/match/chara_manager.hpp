#pragma once
// The component of every character model: on the pitch it keeps one facing however the ring
// turns; in a menu (`isUI`) it leaves the orientation to its owner.
#include "platform/scene/component.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace vt {

class CharaManager : public Component {
 public:
  /// The direction every model on the pitch looks along: down the screen, a little towards the
  /// camera.
  static constexpr glm::vec3 kPitchFacing{0.f, -1.f, -0.2f};

  /// A model shown in a menu, which keeps its own orientation; the match clears it.
  bool isUI = true;

  void update() override;

  /// The rotation whose +z points along `forward` and whose +y is as close to `up` as it can
  /// be (left-handed, x to the right of forward).
  static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.f, 1.f, 0.f});
};

}  // namespace vt
