#pragma once
// The gift every ten levels, collected from the HUD.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class LevelGift : public Registered<LevelGift> {
 public:
  /// The live LevelGift, or null while the scene has none.
  static inline LevelGift* Instance = nullptr;

  /// Opens the window.
  virtual void UIShow() = 0;
  /// The level just passed.
  virtual void SetNowLevel(int n) = 0;

 protected:
  LevelGift() : Registered(Instance, this) {}
};

}  // namespace vt
