#include "core/saved_state.hpp"

#include <stdexcept>

namespace vt {
namespace {
Store* attachedStore = nullptr;
}

Store& SavedState::store() {
  if (!attachedStore) throw std::logic_error("no saved state: call SavedState::attach(store) when the world starts");
  return *attachedStore;
}

bool SavedState::attached() { return attachedStore != nullptr; }

void SavedState::attach(Store* store) { attachedStore = store; }

}  // namespace vt
