/*
 * Forwards coroutine calls to the scene's routines, with the component as their owner. The scene
 * is reached through owner_, which is still null while a component is being constructed.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace vt {

Scene& Component::scene() const { return owner_->scene(); }

RoutineId Component::StartCoroutine(Routine routine, const GameObject* watched) {
  std::weak_ptr<const GameObject> handle;
  if (watched) handle = watched->weak_from_this();
  // An empty handle could mean nothing watched or a watched object already gone, so the last
  // argument tells them apart.
  return scene().routines().start(this, std::move(routine), std::move(handle), watched != nullptr);
}

void Component::StopCoroutine(RoutineId id) { scene().routines().stop(id); }

void Component::StopAllCoroutines() { scene().routines().stopAll(this); }

}  // namespace vt
