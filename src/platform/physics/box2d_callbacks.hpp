#pragma once
// Box2D's hooks into the world: the layer filter and the begin-contact recorder.
// Internal to vt_physics; the only header besides the .cpp files that includes Box2D.
#include "platform/physics/body.hpp"
#include "platform/physics/body_table.hpp"
#include "platform/physics/layer_matrix.hpp"

#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace vt::physics {

/// Decides pairs from the layer matrix and the collider switches. Box2D's own filter bits are
/// 16 wide, too narrow for 32 layers, so the decision reads the body table instead.
class LayerFilter final : public b2ContactFilter {
 public:
  LayerFilter(const BodyTable& bodies, const LayerMatrix& layers) : bodies_(bodies), layers_(layers) {}

  /// Box2D asks when two colliders' bounds begin to overlap and after a refilter.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const BodyTable& bodies_;
  const LayerMatrix& layers_;
};

/// Appends every begin-contact of a step to a vector; touches nothing else.
class ContactRecorder final : public b2ContactListener {
 public:
  ContactRecorder(const BodyTable& bodies, std::vector<Contact>& out) : bodies_(bodies), out_(out) {}

  /// Box2D calls this inside Step when two colliders start touching.
  void BeginContact(b2Contact* contact) override;

 private:
  const BodyTable& bodies_;
  std::vector<Contact>& out_;
};

/// The body-table index a Box2D body carries in its user data.
std::uint32_t slotIndexOf(b2Fixture* fixture);

}  // namespace vt::physics
