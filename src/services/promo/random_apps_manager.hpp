#pragma once
// The cross-promotion tiles that now and then advertise the maker's other games.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class RandomAppsManager : public Registered<RandomAppsManager> {
 public:
  /// The live RandomAppsManager, or null while the scene has none.
  static inline RandomAppsManager* Instance = nullptr;

  /// Gives a tile its chance to appear.
  virtual void RandomShowCtrl() = 0;
  /// Hides the tiles.
  virtual void RandomAppsHide() = 0;

 protected:
  RandomAppsManager() : Registered(Instance, this) {}
};

}  // namespace vt
