/*
 * Sends effects back to their pool through Recover, either from a timed routine begun in start or
 * from a check made at every update. Without a Recover instance neither component pools the
 * effect, though the timed one still deactivates it and stops its emitters.
 */
#include "core/match/fx_lifetime.hpp"

#include "core/match/recover.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"

#include <algorithm>

namespace vt {

void FXAutoDestroy::start() { StartCoroutine(returnLater()); }

Routine FXAutoDestroy::returnLater() {
  co_await wait(waitingTime);
  GameObject& self = gameObject();
  // Deactivating ends this routine at its next suspension; the rest of this step still runs.
  self.setActive(false);
  if (Recover::Instance) Recover::Instance->SetInPool(self);
  if (auto* own = self.getComponent<ParticleEmitter>()) own->Stop();
  for (const auto& child : self.children()) {
    if (auto* emitter = child->getComponent<ParticleEmitter>()) emitter->Stop();
  }
}

void ParticleAutoDestruction::start() {
  particleSystems = gameObject().getComponentsInChildren<ParticleEmitter>(true);
}

void ParticleAutoDestruction::update() {
  // all_of is true for an empty list, so an effect without emitters is pooled at its first update.
  const bool allStopped = std::all_of(particleSystems.begin(), particleSystems.end(),
                                      [](const ParticleEmitter* p) { return p->isStopped(); });
  if (allStopped && Recover::Instance) Recover::Instance->SetInPool(gameObject());
}

}  // namespace vt
