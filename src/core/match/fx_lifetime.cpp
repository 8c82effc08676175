#include "core/match/fx_lifetime.hpp"

#include "core/match/recover.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"

#include <algorithm>

namespace vt {

namespace {

bool allStopped(const std::vector<ParticleEmitter*>& emitters) {
  return std::all_of(emitters.begin(), emitters.end(), [](const ParticleEmitter* p) { return p->isStopped(); });
}

}  // namespace

void FXAutoDestroy::start() {
  started_ = true;
  StartCoroutine(returnLater());
}

void FXAutoDestroy::onEnable() {
  if (started_) StartCoroutine(restOnceDone());
}

Routine FXAutoDestroy::restOnceDone() {
  // A later use stays where it was played. Once its particles are gone it shows nothing, and
  // resting there inactive keeps each frame's work from growing with every use.
  const std::vector<ParticleEmitter*> emitters = gameObject().getComponentsInChildren<ParticleEmitter>(true);
  do {
    co_await nextFrame();
  } while (!allStopped(emitters));
  gameObject().setActive(false);
}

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
  if (allStopped(particleSystems) && Recover::Instance) Recover::Instance->SetInPool(gameObject());
}

}  // namespace vt
