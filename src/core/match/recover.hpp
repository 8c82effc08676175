#pragma once
// The pool keeper: takes balls, defenders, keepers and hit effects back by their tag. It sits on
// the pool root ("ObjPool") and finds its four holders among that object's children.
#include "platform/scene/component.hpp"

#include <string>

namespace vt {

class GameObject;

class Recover : public Component {
 public:
  /// The one pool keeper, set when it is created.
  static inline Recover* Instance = nullptr;

  ~Recover() override;
  void awake() override;

  /// Deactivates `Obj`, moves it to the origin and puts it under the holder its tag names; a
  /// "Dot" ball is destroyed, any other tag only deactivated and moved.
  void SetInPool(GameObject& Obj);
  /// Destroys every spare keeper and defender, so the next set-up builds them with new models.
  void ClearChara();
  /// The holder of that name under the pool root, or null.
  GameObject* holder(const std::string& name) const;
};

}  // namespace vt
