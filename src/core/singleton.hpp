#pragma once
// The single-instance accessor of the match controller and the level manager: the first access
// finds the one T of the running scene, or makes an object for it. Once that instance has been
// destroyed (the application is going away) every later access returns nullptr, so late callers
// in teardown cannot bring a fresh one back to life.
#include "core/current_scene.hpp"
#include "core/keep_across_scenes.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <mutex>
#include <string>
#include <typeinfo>

namespace vt {

/// T's class name as written in code, e.g. "vt::GameManager".
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
class Singleton : public Component {
 public:
  /// The instance found or made by the first access; nullptr before it and after its destruction.
  static inline T* _instance = nullptr;
  /// Guards the first access. Recursive because T's awake may reach Instance() while it is made.
  static inline std::recursive_mutex _lock;
  /// Set once the instance has been destroyed; Instance() then returns nullptr for good.
  static inline bool applicationIsQuitting = false;

  /// The one T: found in the running scene, else made on a new object that survives scene loads.
  static T* Instance();

  /// Forgets the instance and the quitting mark, so a test can start from a fresh world.
  static void ResetForTests() {
    std::lock_guard guard(_lock);
    _instance = nullptr;
    instanceBase_ = nullptr;
    applicationIsQuitting = false;
  }

  ~Singleton() override {
    if (instanceBase_ != this) return;
    std::lock_guard guard(_lock);
    _instance = nullptr;
    instanceBase_ = nullptr;
    applicationIsQuitting = true;
  }

 protected:
  Singleton() = default;

 private:
  // The base part of _instance, so the destructor can recognise it after T's part is gone.
  static inline const Singleton* instanceBase_ = nullptr;

  static void remember(T* found) {
    _instance = found;
    instanceBase_ = found;
  }
};

template <typename T>
T* Singleton<T>::Instance() {
  if (applicationIsQuitting) return nullptr;
  std::lock_guard guard(_lock);
  if (_instance) return _instance;
  Scene* scene = CurrentScene::get();
  if (!scene) {
    log::error("{}: no running scene to find or make the instance in", ReadableTypeName(typeid(T)));
    return nullptr;
  }
  if (T* found = scene->findObjectOfType<T>()) {
    remember(found);
    return _instance;
  }
  GameObject& holder = scene->createObject("(singleton) " + ReadableTypeName(typeid(T)));
  T& made = holder.addComponent<T>();
  // T's awake may already have come back here and found `made`.
  if (!_instance) remember(&made);
  DontDestroyOnLoad(holder);
  return _instance;
}

}  // namespace vt
