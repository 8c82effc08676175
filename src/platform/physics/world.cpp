/*
 * Runs a gravity-free Box2D world behind handles that may go stale. A call with a handle looks it
 * up in the body table; a stale one makes setters do nothing and getters return a fallback. The
 * slot keeps the layer, switch, shape and density, which the layer filter and attachShape read,
 * while pose and velocity live in the Box2D body. step clears the contact list, puts idle bodies
 * to rest or wakes them, and then runs Box2D, whose callback refills the list. Changes to layers
 * and colliders thus show in the contacts only after the next step.
 */
#include "platform/physics/world.hpp"

#include "platform/base/log.hpp"
#include "platform/physics/box2d_callbacks.hpp"
#include "platform/physics/body_table.hpp"
#include "platform/physics/layer_matrix.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace vt::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType toB2(BodyType type) {
  return type == BodyType::Fixed ? b2_kinematicBody : b2_dynamicBody;
}

// isfinite also turns away infinity and NaN.
bool validRadius(float radius) { return std::isfinite(radius) && radius > 0.0f; }
bool validExtents(glm::vec2 e) { return validRadius(e.x) && validRadius(e.y); }

// Both shapes can be locals, because CreateFixture clones the one it is given; the other is built
// and discarded.
void attachShape(b2Body& body, const BodySlot& slot) {
  b2CircleShape circle;
  circle.m_radius = slot.radius;
  b2PolygonShape box;
  box.SetAsBox(slot.halfExtents.x, slot.halfExtents.y);
  b2FixtureDef fixture;
  fixture.shape = slot.shape == ShapeType::Box ? static_cast<const b2Shape*>(&box) : &circle;
  fixture.density = slot.density;
  // Balls end their flight on the first touch; friction and bounce would only blur the result.
  fixture.friction = 0.0f;
  fixture.restitution = 0.0f;
  body.CreateFixture(&fixture);
}

}  // namespace

// The filter and recorder keep references to the members above them, so those must be declared,
// and thus constructed, first.
struct World::Impl {
  BodyTable bodies;
  LayerMatrix layers;
  std::vector<Contact> contacts;
  LayerFilter filter{bodies, layers};
  ContactRecorder recorder{bodies, contacts};
  // Last, so Box2D is torn down before the callbacks it points at.
  b2World world{b2Vec2(0.0f, 0.0f)};

  Impl() {
    world.SetContactFilter(&filter);
    world.SetContactListener(&recorder);
    // Fixed bodies are teleported and colliders flipped between steps; a sleeping pair would
    // miss its begin-contact, and a match holds only a few dozen bodies.
    world.SetAllowSleeping(false);
  }

  // Touching bodies stay awake, so Box2D builds its islands from the same bodies as ever; a body
  // rests one step awake first, in which Box2D refits its broad-phase box as it would have.
  void settleIdleBodies() {
    // An idle body takes two calls to rest: the first sets idleLastStep and leaves it awake for
    // one step, the second puts it to sleep. Once it moves, touches something or can act again,
    // the flag is cleared and it is woken. SetAwake still works by hand with automatic sleeping
    // off.
    bodies.forEachLive([](std::uint32_t, BodySlot& slot) {
      b2Body& body = *slot.body;
      const b2Vec2 v = body.GetLinearVelocity();
      // A dynamic body with its collider on never counts as idle, even at rest.
      const bool idle = (slot.type == BodyType::Fixed || !slot.colliderEnabled) && v.x == 0.0f && v.y == 0.0f &&
                        !touching(body);
      if (!idle) {
        slot.idleLastStep = false;
        if (!body.IsAwake()) body.SetAwake(true);
      } else if (!slot.idleLastStep) {
        slot.idleLastStep = true;
      } else if (body.IsAwake()) {
        body.SetAwake(false);
      }
    });
  }

  // The contact list also holds pairs whose boxes overlap while their shapes are apart, hence the
  // IsTouching test.
  static bool touching(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
      if (edge->contact->IsTouching()) return true;
    }
    return false;
  }

  // Re-asks the filter about the body's pairs. The teleport in place makes Box2D look for new
  // pairs at the start of the next step, so a collider switched on touches in that very step.
  static void refilter(BodySlot& slot) {
    slot.body->GetFixtureList()->Refilter();
    slot.body->SetTransform(slot.body->GetPosition(), slot.body->GetAngle());
  }
};

World::World() : impl_(std::make_unique<Impl>()) {}

World::~World() = default;

BodyId World::createBody(const BodyDef& def) {
  const bool box = def.shape == ShapeType::Box;
  // The negated comparison also rejects a NaN density, for which density >= 0 is false.
  if (!(box ? validExtents(def.halfExtents) : validRadius(def.radius)) || !(def.density >= 0.0f) ||
      !LayerMatrix::valid(def.layer)) {
    if (box) {
      log::warn("physics: body not created (half extents {}x{} must be > 0, density {} >= 0, layer {} in 0..31)",
                def.halfExtents.x, def.halfExtents.y, def.density, def.layer);
    } else {
      log::warn("physics: body not created (radius {} must be > 0, density {} >= 0, layer {} in 0..31)",
                def.radius, def.density, def.layer);
    }
    return {};
  }
  b2BodyDef bodyDef;
  bodyDef.type = toB2(def.type);
  bodyDef.position = toB2(def.position);
  bodyDef.angle = def.angleRadians;
  // Contacts cannot turn a body; after creation its angle changes only through setPose.
  bodyDef.fixedRotation = true;
  bodyDef.bullet = def.continuous;
  bodyDef.linearDamping = 0.0f;
  bodyDef.angularDamping = 0.0f;

  BodySlot slot;
  slot.body = impl_->world.CreateBody(&bodyDef);
  slot.type = def.type;
  slot.layer = def.layer;
  slot.colliderEnabled = def.colliderEnabled;
  slot.shape = def.shape;
  slot.radius = def.radius;
  slot.halfExtents = def.halfExtents;
  slot.density = def.density;
  slot.userData = def.userData;
  const BodyId id = impl_->bodies.add(slot);
  // The filter finds the slot through this index, so it must be set before the first step.
  slot.body->GetUserData().pointer = id.index;
  attachShape(*slot.body, slot);
  return id;
}

void World::destroyBody(BodyId id) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr) return;
  // Box2D goes first, while the slot still holds the pointer that remove clears. Contacts already
  // recorded keep their copies of the handle, which are then stale.
  impl_->world.DestroyBody(slot->body);
  impl_->bodies.remove(id);
}

bool World::alive(BodyId id) const { return impl_->bodies.find(id) != nullptr; }

std::size_t World::bodyCount() const { return impl_->bodies.size(); }

void World::setLayersCollide(int layerA, int layerB, bool collide) {
  if (!LayerMatrix::valid(layerA) || !LayerMatrix::valid(layerB)) {
    log::warn("physics: layers {} and {} must be in 0..31", layerA, layerB);
    return;
  }
  if (impl_->layers.collides(layerA, layerB) == collide) return;
  impl_->layers.set(layerA, layerB, collide);
  impl_->bodies.forEachLive([&](std::uint32_t, BodySlot& slot) {
    // Only bodies on one of the two layers can have a pair whose answer changed.
    if (slot.layer == layerA || slot.layer == layerB) Impl::refilter(slot);
  });
}

bool World::layersCollide(int layerA, int layerB) const {
  return impl_->layers.collides(layerA, layerB);
}

void World::setLayer(BodyId id, int layer) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr || slot->layer == layer) return;
  if (!LayerMatrix::valid(layer)) {
    log::warn("physics: layer {} must be in 0..31", layer);
    return;
  }
  slot->layer = layer;
  Impl::refilter(*slot);
}

// -1 is no valid layer, so it marks a stale handle.
int World::layer(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->layer : -1;
}

void World::setType(BodyId id, BodyType type) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr || slot->type == type) return;
  slot->type = type;
  // A kinematic body keeps moving at its velocity, so one left over from its dynamic time would
  // make it drift.
  if (type == BodyType::Fixed) slot->body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  // SetType also drops the body's contacts, so a pair that still touches and may collide begins
  // again in the next step.
  slot->body->SetType(toB2(type));
}

BodyType World::type(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->type : BodyType::Dynamic;
}

// The fixture stays in place; the switch is only the flag that LayerFilter reads.
void World::setColliderEnabled(BodyId id, bool enabled) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr || slot->colliderEnabled == enabled) return;
  slot->colliderEnabled = enabled;
  Impl::refilter(*slot);
}

bool World::colliderEnabled(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr && slot->colliderEnabled;
}

void World::setRadius(BodyId id, float radius) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr || slot->shape != ShapeType::Circle || slot->radius == radius) return;
  if (!validRadius(radius)) {
    log::warn("physics: radius {} must be > 0", radius);
    return;
  }
  // Set first, as attachShape reads the radius from the slot.
  slot->radius = radius;
  // A new fixture rather than an edited shape: Box2D then rebuilds the bounds, pairs and mass.
  slot->body->DestroyFixture(slot->body->GetFixtureList());
  attachShape(*slot->body, *slot);
}

// A live box gives the radius from its definition, which its collider does not use.
float World::radius(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->radius : 0.0f;
}

void World::setHalfExtents(BodyId id, glm::vec2 halfExtents) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr || slot->shape != ShapeType::Box || slot->halfExtents == halfExtents) return;
  if (!validExtents(halfExtents)) {
    log::warn("physics: half extents {}x{} must be > 0", halfExtents.x, halfExtents.y);
    return;
  }
  slot->halfExtents = halfExtents;
  // The body has just one fixture, so the head of the list is the collider to replace. Its
  // contacts go with it, and a pair still touching is reported again.
  slot->body->DestroyFixture(slot->body->GetFixtureList());
  attachShape(*slot->body, *slot);
}

glm::vec2 World::halfExtents(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->halfExtents : glm::vec2{0.0f};
}

ShapeType World::shape(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->shape : ShapeType::Circle;
}

std::uint64_t World::userData(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->userData : 0;
}

void World::setPose(BodyId id, glm::vec2 position, float angleRadians) {
  // A teleport: nothing on the way is hit, and the velocity is kept.
  if (BodySlot* slot = impl_->bodies.find(id)) slot->body->SetTransform(toB2(position), angleRadians);
}

glm::vec2 World::position(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? toGlm(slot->body->GetPosition()) : glm::vec2{0.0f};
}

float World::angle(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->body->GetAngle() : 0.0f;
}

void World::setVelocity(BodyId id, glm::vec2 velocity) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr) return;
  if (slot->type == BodyType::Fixed && velocity != glm::vec2{0.0f}) {
    log::warn("physics: a fixed body keeps zero velocity; move it with setPose");
    return;
  }
  slot->body->SetLinearVelocity(toB2(velocity));
}

glm::vec2 World::velocity(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? toGlm(slot->body->GetLinearVelocity()) : glm::vec2{0.0f};
}

void World::applyImpulse(BodyId id, glm::vec2 impulse) {
  BodySlot* slot = impl_->bodies.find(id);
  if (slot == nullptr) return;
  if (slot->type == BodyType::Fixed) {
    log::warn("physics: impulses move dynamic bodies only; move a fixed body with setPose");
    return;
  }
  // The velocity changes by impulse / mass: (4, 0) on a mass of 2 adds (2, 0). The flag wakes a
  // sleeping body.
  slot->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Box2D gives a kinematic body no mass, so a fixed one returns zero, as a stale handle does.
float World::mass(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr ? slot->body->GetMass() : 0.0f;
}

bool World::awake(BodyId id) const {
  const BodySlot* slot = impl_->bodies.find(id);
  return slot != nullptr && slot->body->IsAwake();
}

void World::step(float seconds) {
  // Cleared even when the step is skipped, so old contacts are not read twice.
  impl_->contacts.clear();
  // The negated test also catches NaN.
  if (!(seconds > 0.0f)) {
    log::warn("physics: step of {} s skipped; the step must be > 0", seconds);
    return;
  }
  // Before Step, so that velocities, types and colliders changed since the last one are taken into
  // account.
  impl_->settleIdleBodies();
  impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
}

// A reference to the list that the next step clears; copy what must last longer.
const std::vector<Contact>& World::contacts() const { return impl_->contacts; }

}  // namespace vt::physics
