#pragma once
// The scene: owns every object, runs the frame, and holds the engine services that game code
// reaches through it (clock, random, routines, tweens, physics, input).
//
// One frame:
//   start pending -> every-frame callbacks -> routines -> tweens -> physics step(s) -> contacts
//   -> end-of-frame routines -> deferred destroys
//
// The components the frame and the renderer need are kept in registries (SceneRegistry) in tree
// order while their object is active, so the frame never walks the tree.
//
// The tree holds still while the scene walks it to call onEnable, onDisable and onDestroy (see
// walking()). What a callback of such a walk may change:
//
//   addComponent                 attached at once; its awake and onEnable wait for the walk's end
//   createObject / instantiate   made at once; its components wait like addComponent's
//   setActive                    applied once the walk is over, in call order
//   setParent                    refused with an error; use afterWalk(...) instead
//   destroy                      as always, at the end of the frame
#include "platform/base/clock.hpp"
#include "platform/base/random.hpp"
#include "platform/physics/world.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/input_queue.hpp"
#include "platform/scene/routine_scheduler.hpp"
#include "platform/scene/scene_registry.hpp"
#include "platform/tween/tween_engine.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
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
  /// Components of a registered kind on active objects, in tree order, enabled or not. The list
  /// changes with the scene: copy it before changing the scene while going through it.
  template <RegisteredKind T>
  const std::vector<T*>& active() const {
    return registry_.active<T>();
  }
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

  // The tree lock.
  /// True while the scene walks its tree to call onEnable, onDisable or onDestroy.
  bool walking() const { return walking_ > 0; }
  /// Runs `change` now, or once the walk is over when called during one (in call order).
  void afterWalk(std::function<void()> change);

 private:
  friend class GameObject;
  friend class Collider2D;
  class WalkScope;

  void onComponentAdded(Component& component, bool everyFrame);
  void forgetComponent(Component* component);
  /// The object's activity in the hierarchy changed: registries, then callbacks.
  void onActiveChanged(GameObject& object, bool nowActive);
  void notifyActiveChanged(GameObject& object, bool nowActive);
  void visitActiveChange(GameObject& object, bool nowActive);
  void deferActive(GameObject& object, bool active);
  void settleAfterWalk();
  void wakeWaiting();
  void stepPhysics();
  void deliverContacts();
  void flushDestroys();
  void destroyNow(GameObject& object);
  void notifyDestroy(GameObject& object);
  /// Calls visit(object) in tree order until it returns false.
  template <typename Visit>
  void forEachObject(Visit&& visit, bool includeInactive) const;
  template <typename Visit>
  static bool walkFrom(GameObject& object, Visit& visit, bool includeInactive);
  /// Something a lookup's answer depends on changed: objects, activity, order or components.
  void treeChanged() { ++treeVersion_; }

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
  int walking_ = 0;  // > 0 while a walk calls onEnable, onDisable or onDestroy
  std::vector<std::function<void()>> afterWalk_;
  // findObjectOfType's answers for kinds without a registry, good until the tree next changes.
  struct FoundType {
    const std::type_info* type;
    bool includeInactive;
    std::uint64_t version;
    void* found;
  };
  mutable std::vector<FoundType> foundTypes_;
  std::uint64_t treeVersion_ = 0;
  bool tearingDown_ = false;
  SceneRegistry registry_{roots_};
  // Declared last so that objects (and their components) go before the services they use.
  std::vector<std::shared_ptr<GameObject>> roots_;
};

template <typename Visit>
bool Scene::walkFrom(GameObject& object, Visit& visit, bool includeInactive) {
  if (!includeInactive && !object.activeSelf()) return true;
  if (!visit(object)) return false;
  for (const auto& child : object.children()) {
    if (!walkFrom(*child, visit, includeInactive)) return false;
  }
  return true;
}

template <typename Visit>
void Scene::forEachObject(Visit&& visit, bool includeInactive) const {
  for (const auto& root : roots_) {
    if (!walkFrom(*root, visit, includeInactive)) return;
  }
}

template <typename T>
T* Scene::findObjectOfType(bool includeInactive) const {
  if constexpr (RegisteredKind<T>) {
    if (!includeInactive) {
      const auto& found = registry_.active<T>();
      return found.empty() ? nullptr : found.front();
    }
  }
  auto known = std::find_if(foundTypes_.begin(), foundTypes_.end(), [&](const FoundType& f) {
    return *f.type == typeid(T) && f.includeInactive == includeInactive;
  });
  if (known != foundTypes_.end() && known->version == treeVersion_) return static_cast<T*>(known->found);
  T* found = nullptr;
  forEachObject(
      [&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  if (known == foundTypes_.end()) known = foundTypes_.insert(foundTypes_.end(), {&typeid(T), includeInactive, 0, nullptr});
  known->version = treeVersion_;
  known->found = found;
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
        return true;
      },
      includeInactive);
  return out;
}

}  // namespace vt
