/*
 * Stores the mark as a component on the object, looked up first so repeated marking adds no second
 * one.
 */
#include "core/keep_across_scenes.hpp"

#include "platform/scene/game_object.hpp"

namespace vt {

void DontDestroyOnLoad(GameObject& object) {
  if (!IsKeptAcrossScenes(object)) object.addComponent<KeptAcrossScenes>();
}

bool IsKeptAcrossScenes(const GameObject& object) { return object.getComponent<KeptAcrossScenes>() != nullptr; }

}  // namespace vt
