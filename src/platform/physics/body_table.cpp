/*
 * Hands out handles to body slots and resolves them, so that a handle kept after its body is gone
 * finds nothing instead of the slot's next occupant.
 */
#include "platform/physics/body_table.hpp"

#include <cassert>

namespace vt::physics {

BodyId BodyTable::add(const BodySlot& slot) {
  assert(slot.body != nullptr);
  std::uint32_t index = 0;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  // The slot's own counter outlives the overwrite: if slot 3 is freed at generation 1, its next
  // body gets {3, 2} and {3, 1} no longer matches.
  const std::uint32_t generation = slots_[index].generation;
  slots_[index] = slot;
  slots_[index].generation = generation;
  return {index, generation};
}

BodySlot* BodyTable::find(BodyId id) {
  return const_cast<BodySlot*>(static_cast<const BodyTable&>(*this).find(id));
}

const BodySlot* BodyTable::find(BodyId id) const {
  if (!id || id.index >= slots_.size()) return nullptr;
  const BodySlot& slot = slots_[id.index];
  if (slot.body == nullptr || slot.generation != id.generation) return nullptr;
  return &slot;
}

void BodyTable::remove(BodyId id) {
  BodySlot* slot = find(id);
  if (slot == nullptr) return;
  slot->body = nullptr;
  // Generation zero means "no body", so a wrapped counter skips it.
  if (++slot->generation == 0) slot->generation = 1;
  free_.push_back(id.index);
}

}  // namespace vt::physics
