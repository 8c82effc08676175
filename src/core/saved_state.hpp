#pragma once
// How game code reaches the one saved state: the world attaches its store at start.
#include "platform/store/store.hpp"

namespace vt {

class SavedState {
 public:
  /// The attached store; throws std::logic_error when none is attached.
  static Store& store();
  /// Opens an action on the attached store: what it writes reaches the disk in one commit when
  /// it ends (see Store::Action). Throws std::logic_error when none is attached.
  [[nodiscard]] static Store::Action action() { return store().action(); }
  /// True while a store is attached.
  static bool attached();
  /// Makes `store` the saved state of the game, its int keys read and written inside the ranges
  /// of the key table; nullptr detaches. The store must outlive it.
  static void attach(Store* store);
  /// The skin catalogue holds `count` skins: the keys holding a skin index stay inside it.
  static void setSkinCount(int count);
};

}  // namespace vt
