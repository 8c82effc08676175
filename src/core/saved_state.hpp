#pragma once
// How game code reaches the one saved state: the world attaches its store at start.
#include "platform/store/store.hpp"

namespace vt {

class SavedState {
 public:
  /// The attached store; throws std::logic_error when none is attached.
  static Store& store();
  /// True while a store is attached.
  static bool attached();
  /// Makes `store` the saved state of the game; nullptr detaches. The store must outlive it.
  static void attach(Store* store);
};

}  // namespace vt
