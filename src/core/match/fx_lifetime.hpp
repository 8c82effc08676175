#pragma once
// How a hit effect goes back to its pool: after a fixed time (once in its life), or each time
// all of its particles have died.
#include "platform/scene/component.hpp"

#include <vector>

namespace vt {

class ParticleEmitter;

/// Returns the effect to its pool `waitingTime` seconds after it first starts.
class FXAutoDestroy : public Component {
 public:
  /// Seconds of game time from the first start to the return.
  float waitingTime = 1.f;

  void start() override;
  void onEnable() override;

 private:
  Routine returnLater();
  Routine restOnceDone();
  bool started_ = false;
};

/// Returns the effect to its pool whenever every particle system under it has stopped.
class ParticleAutoDestruction : public Component {
 public:
  /// The particle systems of the object and its descendants, collected at the first start.
  std::vector<ParticleEmitter*> particleSystems;

  void start() override;
  void update() override;
};

}  // namespace vt
