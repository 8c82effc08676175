#pragma once
// The puzzle reward that scoring fills, and its window.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class ExtraReward : public Registered<ExtraReward> {
 public:
  /// The live ExtraReward, or null while the scene has none.
  static inline ExtraReward* Instance = nullptr;

  /// Opens the window.
  virtual void UIShow() = 0;
  /// One puzzle point.
  virtual void AddPoint() = 0;

 protected:
  ExtraReward() : Registered(Instance, this) {}
};

}  // namespace vt
