#pragma once
// The rate prompt, opened by hand and by its pass counter.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class RateUsManger : public Registered<RateUsManger> {
 public:
  /// The live RateUsManger, or null while the scene has none.
  static inline RateUsManger* instance = nullptr;

  /// Opens the prompt.
  virtual void RateUIShow() = 0;
  /// Counts a pass and opens the prompt when it is due.
  virtual void RateUIAutoShow() = 0;

 protected:
  RateUsManger() : Registered(instance, this) {}
};

}  // namespace vt
