// The ring: one eased turn after another in the level's direction, and the defenders' sway.
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <glm/geometric.hpp>

namespace vt {
namespace {

Ease turnEase(int number) {
  try {
    return easeFromNumber(number);
  } catch (const std::invalid_argument& e) {
    log::warn("ring: {}; turning with the default curve", e.what());
    return Ease::Unset;
  }
}

}  // namespace

void GameManager::SequenceLogic() {
  sequence.kill();
  GameObject* ring = container;
  auto angle = [ring] { return ring->eulerAngles().z; };
  auto turn = [ring](float degrees) { ring->setEulerAngles({0.f, 0.f, degrees}); };
  const int R = scene().random().range(360, 520);
  const float target = rotateVector().z * static_cast<float>(R);

  auto builder = scene().tweens().sequence(ring->handle());
  builder.append(rotateZTo(angle, turn, target, LEVEL.rotateDelay, turnEase(LEVEL.rotateEaseType)));
  if (LEVEL.rotateLoopType == static_cast<int>(LoopType::Incremental)) {
    builder.loops(1, LoopType::Incremental);
  } else {
    builder.loops(2, static_cast<LoopType>(LEVEL.rotateLoopType));
  }
  // The next turn replaces this sequence before it plays on, so a yoyo never runs backwards.
  builder.onStepComplete([this] {
    log::info("step complete");
    SequenceLogic();
  });
  sequence = builder.play();
}

void GameManager::SmoothDecal() {
  if (!LEVEL.smoothDecal) return;
  for (DotManager* dm : container->getComponentsInChildren<DotManager>()) {
    GameObject& d = dm->gameObject();
    StartCoroutine(SmoothDecalRoutine(d.handle()), &d);
  }
}

Routine GameManager::SmoothDecalRoutine(std::weak_ptr<GameObject> d) {
  bool goingIn = true;
  const auto distanceToPivot = [this](const GameObject& o) {
    return glm::distance(o.position(), containerParent()->position());
  };
  float d0 = 0.f;
  if (auto first = d.lock()) d0 = distanceToPivot(*first);
  const float pauseUnit = 10.f - LEVEL.rotateDelay + static_cast<float>(LEVEL.playerNumber);
  while (auto defender = d.lock()) {
    // End-of-frame waits come every frame; a frame without game time (paused) moves nothing.
    if (scene().clock().deltaTime() <= 0) {
      defender.reset();
      co_await endOfFrame();
      continue;
    }
    defender->setLocalPosition(defender->localPosition() * (goingIn ? 0.99f : 1.01f));
    const float distance = distanceToPivot(*defender);
    defender.reset();  // hold no object across a suspension
    if (goingIn && distance < 0.5f * d0) {
      goingIn = false;
      co_await wait(pauseUnit * 0.5f);
    } else if (!goingIn && distance > d0) {
      goingIn = true;
      co_await wait(pauseUnit * 0.25f);
    }
    co_await endOfFrame();
  }
}

}  // namespace vt
