#pragma once
// The scene: owns every object, runs the frame, and holds the engine services that game code
// reaches through it (clock, random, routines, tweens, physics, input).
//
// One frame:
//   start pending -> every-frame callbacks -> routines -> tweens -> physics step(s) -> contacts
//   -> end-of-frame routines -> deferred destroys
#include "platform/base/clock.hpp"
#include "platform/base/random.hpp"
#include "platform/physics/world.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/input_queue.hpp"
#include "platform/scene/routine_scheduler.hpp"
#include "platform/tween/tween_engine.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vt {

class Collider2D;

/// A named factory that builds one kind of object; `instantiate` runs it.
struct ObjectTemplate {
  std::string name;
  std::function<void(GameObject&)> build;
};

class Scene {
 public:
  explicit Scene(std::uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Engine services.
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  TweenEngine& tweens() { return tweens_; }
  physics::World& physics() { return physics_; }
  InputQueue& input() { return input_; }

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Builds a new object from a template; callbacks run once the factory has finished it.
  GameObject& instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
  void registerTemplate(ObjectTemplate objectTemplate);
  const ObjectTemplate* findTemplate(const std::string& name) const;
  /// Destroys the object and its descendants at the end of the frame.
  void destroy(GameObject& object);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

  // Lookups over active objects, in tree order.
  GameObject* find(const std::string& name) const;
  std::vector<GameObject*> findWithTag(const std::string& tag) const;
  template <typename T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  // Frame.
  /// Runs one whole frame of `realSeconds`.
  void runFrame(double realSeconds);
  /// The application goes to the background or comes back; every component hears it.
  void applicationPause(bool paused);
  /// Every component hears that the application quits.
  void applicationQuit();
  long long frameCount() const { return clock_.frameCount(); }

 private:
  friend class GameObject;
  friend class Collider2D;

  void onComponentAdded(Component& component);
  void forgetComponent(Component* component);
  void onActiveChanged(GameObject& object, bool nowActive);
  void collectActiveComponents(std::vector<Component*>& out) const;
  void stepPhysics();
  void deliverContacts();
  void flushDestroys();
  void destroyNow(GameObject& object);
  void notifyDestroy(GameObject& object);
  void forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const;

  std::uint64_t registerCollider(Collider2D* collider);
  void unregisterCollider(std::uint64_t id);

  Clock clock_;
  Random random_;
  RoutineScheduler routines_;
  TweenEngine tweens_;
  physics::World physics_;
  InputQueue input_;
  double physicsAccumulator_ = 0;

  std::map<std::string, ObjectTemplate> templates_;
  std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
  std::vector<Component*> frameComponents_;
  std::unordered_map<std::uint64_t, Collider2D*> colliders_;
  std::vector<Collider2D*> colliderOrder_;
  std::uint64_t nextColliderId_ = 1;
  int constructing_ = 0;  // > 0 while a template factory runs: callbacks wait until it is done
  std::vector<Component*> awaitingAwake_;
  bool tearingDown_ = false;
  // Declared last so that objects (and their components) go before the services they use.
  std::vector<std::shared_ptr<GameObject>> roots_;
};

template <typename T>
T* Scene::findObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  forEachObject(
      [&](GameObject& o) {
        if (!found) found = o.getComponent<T>();
      },
      includeInactive);
  return found;
}

template <typename T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components()) {
          if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
      },
      includeInactive);
  return out;
}

}  // namespace vt
