#pragma once
// The card box window: pay, roll nine cards, reveal them.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class BoxManager : public Registered<BoxManager> {
 public:
  /// The live BoxManager, or null while the scene has none.
  static inline BoxManager* Instance = nullptr;

  /// Opens the window.
  virtual void UIShow() = 0;

 protected:
  BoxManager() : Registered(Instance, this) {}
};

}  // namespace vt
