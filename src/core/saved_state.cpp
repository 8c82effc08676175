#include "core/saved_state.hpp"

#include "core/saved_keys.hpp"

#include <stdexcept>

namespace vt {
namespace {
Store* attachedStore = nullptr;
// 0 until the catalogue is read: skin indexes are then only kept >= their lowest value.
int skinCount = 0;
}  // namespace

Store& SavedState::store() {
  if (!attachedStore) throw std::logic_error("no saved state: call SavedState::attach(store) when the world starts");
  return *attachedStore;
}

bool SavedState::attached() { return attachedStore != nullptr; }

void SavedState::attach(Store* store) {
  attachedStore = store;
  if (!store) skinCount = 0;
  if (store) store->setIntRanges([](std::string_view key) { return keys::RangeOf(key, skinCount); });
}

void SavedState::setSkinCount(int count) { skinCount = count; }

}  // namespace vt
