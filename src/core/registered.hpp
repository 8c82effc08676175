#pragma once
// A manager's one registration: its class's static instance field points at it while it lives.
// Callers include the manager's own header and skip the call while the field is null (a scene
// without that manager, such as a test of the match alone).
//
//   class MainUI : public Registered<MainUI> {
//    public:
//     static inline MainUI* Instance = nullptr;
//     MainUI() : Registered(Instance, this) {}
//   };
#include "platform/scene/component.hpp"

namespace vt {

template <typename T>
class Registered : public Component {
 protected:
  /// Points `field` at `self` until it goes; a later manager of the same class takes over.
  Registered(T*& field, T* self) : field_(field), self_(self) { field_ = self; }
  ~Registered() override {
    if (field_ == self_) field_ = nullptr;
  }

 private:
  T*& field_;
  T* self_;
};

}  // namespace vt
