#pragma once
// A behaviour attached to a scene object; the engine calls its callbacks in a fixed order.
#include "platform/scene/routine.hpp"

#include <cstdint>

namespace vt {

class GameObject;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;

  /// A disabled component gets no update; its routines keep their own rules.
  bool enabled = true;

  // Lifecycle, in the order the engine calls them.
  /// Right after the component is added.
  virtual void awake() {}
  /// Each time the component's object becomes active in the hierarchy (also after awake).
  virtual void onEnable() {}
  /// Before the first update in which the object is active; once in the component's life.
  virtual void start() {}
  /// Every frame while the object is active and the component enabled.
  virtual void update() {}
  /// When the object's collider first touches another collider.
  virtual void onContact(GameObject& /*other*/) {}
  /// Each time the object leaves the active hierarchy.
  virtual void onDisable() {}
  /// When the object is destroyed (at the end of the frame that asked for it).
  virtual void onDestroy() {}
  /// The application goes to the background (true) or comes back (false).
  virtual void onApplicationPause(bool /*paused*/) {}
  /// The application is quitting.
  virtual void onApplicationQuit() {}

  /// Runs `routine` on this component; it stops with StopAllCoroutines, when the object leaves the
  /// active hierarchy, or when the component is destroyed. With `watched`, it also ends once that
  /// object is destroyed.
  RoutineId StartCoroutine(Routine routine, const GameObject* watched = nullptr);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class SceneRegistry;
  GameObject* owner_ = nullptr;
  bool started_ = false;
  bool awoken_ = false;      // awake has run; walks skip a component until then
  bool registered_ = false;  // in the scene's registries, i.e. its object is active in the hierarchy
  std::uint8_t kinds_ = 0;   // which registries take it (SceneRegistry::Kind bits)
};

}  // namespace vt
