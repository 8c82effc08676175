#pragma once
// Marks objects that would survive a scene load. The game has one scene, so the mark is only
// recorded; a second scene would keep the marked objects.
#include "platform/scene/component.hpp"

namespace vt {

/// The mark itself: a component with no behaviour of its own.
class KeptAcrossScenes final : public Component {};

/// Marks `object` to survive scene loads; marking twice is harmless.
void DontDestroyOnLoad(GameObject& object);
/// True when `object` carries the mark.
bool IsKeptAcrossScenes(const GameObject& object);

}  // namespace vt
