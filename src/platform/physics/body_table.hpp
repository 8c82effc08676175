#pragma once
// The world's bodies by handle: slots reused through a free list, generations to spot stale ids.
#include "platform/physics/body.hpp"

#include <cstdint>
#include <vector>

class b2Body;

namespace vt::physics {

/// What the world knows about one body besides Box2D's own state.
struct BodySlot {
  b2Body* body = nullptr;              ///< null while the slot is free
  std::uint32_t generation = 1;        ///< bumped when the body is destroyed
  BodyType type = BodyType::Dynamic;   ///< Dynamic or Fixed
  int layer = 0;                       ///< collision layer, 0..31
  bool colliderEnabled = true;         ///< false: the collider touches nothing
  ShapeType shape = ShapeType::Circle; ///< circle or box
  float radius = 0.5f;                 ///< circle radius
  glm::vec2 halfExtents{0.5f};         ///< box half width and half height
  float density = 1.0f;                ///< mass per area
  std::uint64_t userData = 0;          ///< the caller's tag
  bool idleLastStep = false;           ///< spent the last step awake with nothing it could do
};

class BodyTable {
 public:
  /// Stores a live body (slot.body non-null) and returns its handle; reuses the latest freed slot.
  BodyId add(const BodySlot& slot);

  /// The slot a handle names, or null when the handle is stale or empty.
  BodySlot* find(BodyId id);
  const BodySlot* find(BodyId id) const;

  /// Frees the slot; the handle and every copy of it become stale. Stale handles are ignored.
  void remove(BodyId id);

  /// The live slot at an index (the index Box2D bodies carry as user data).
  const BodySlot& at(std::uint32_t index) const { return slots_[index]; }

  /// The current handle of the body at an index.
  BodyId idAt(std::uint32_t index) const { return {index, slots_[index].generation}; }

  /// Number of live bodies.
  std::size_t size() const { return slots_.size() - free_.size(); }

  /// Calls visit(index, slot) for every live body, in slot order.
  template <typename Visit>
  void forEachLive(Visit&& visit) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].body != nullptr) visit(i, slots_[i]);
    }
  }

 private:
  std::vector<BodySlot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace vt::physics
