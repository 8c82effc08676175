#pragma once
// A reference to a component that knows when its object is gone: anything a routine, a tween or
// a list can outlive is held through one of these and checked before use.
#include "platform/scene/game_object.hpp"

#include <memory>

namespace vt {

template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  explicit ComponentRef(T& component) : object_(component.gameObject().handle()), component_(&component) {}

  /// The component, or nullptr once its object has been destroyed.
  T* get() const { return object_.expired() ? nullptr : component_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Same component, whether or not it is still alive.
  bool refersTo(const T* other) const { return component_ == other; }

 private:
  std::weak_ptr<GameObject> object_;
  T* component_ = nullptr;
};

}  // namespace vt
