/*
 * Answers Box2D's callbacks from the body table: each fixture leads through its body's user data
 * to a slot, which supplies the layer and switch for filtering or the tag and handle for a contact
 * record.
 */
#include "platform/physics/box2d_callbacks.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace vt::physics {

std::uint32_t slotIndexOf(b2Fixture* fixture) {
  return static_cast<std::uint32_t>(fixture->GetBody()->GetUserData().pointer);
}

bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const BodySlot& a = bodies_.at(slotIndexOf(fixtureA));
  const BodySlot& b = bodies_.at(slotIndexOf(fixtureB));
  return a.colliderEnabled && b.colliderEnabled && layers_.collides(a.layer, b.layer);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  const std::uint32_t indexA = slotIndexOf(contact->GetFixtureA());
  const std::uint32_t indexB = slotIndexOf(contact->GetFixtureB());
  // Both bodies are live during the step, so these handles are current when recorded.
  out_.push_back({bodies_.at(indexA).userData, bodies_.at(indexB).userData, bodies_.idAt(indexA),
                  bodies_.idAt(indexB)});
}

}  // namespace vt::physics
