#pragma once
// The seven missions with their five tiers, and their window.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class MissionManager : public Registered<MissionManager> {
 public:
  /// The live MissionManager, or null while the scene has none.
  static inline MissionManager* Instance = nullptr;

  /// Opens the window.
  virtual void UIShow() = 0;
  /// Counts one step of mission `i`.
  virtual void AddMissionNum(int i) = 0;
  /// Raises mission `i`'s counter to `level` when that is higher.
  virtual void SetMissionNum(int i, int level) = 0;

 protected:
  MissionManager() : Registered(Instance, this) {}
};

}  // namespace vt
