#pragma once
// The match's 2D physics world: circle and box bodies on Box2D with zero gravity, collision layers,
// switchable colliders and begin-contacts handed out after each step.
#include "platform/physics/body.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace vt::physics {

/// Calls with a stale or empty BodyId are ignored; getters then return zero values.
/// A body that can touch nothing and does not move (a fixed one, or one whose collider is off,
/// at rest) sleeps: Box2D then leaves it out of its islands, where it would only be moved by
/// zero. It sleeps after one step awake at rest and never while touching, so every step comes
/// out as it would with all bodies awake.
/// Box2D caps a body's travel at 2 units per step (120 units/s at 1/60 s); keep shot speeds
/// below that or scale the game's units down.
class World {
 public:
  /// An empty world without gravity where every layer pair collides.
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Adds a body with one collider; an empty id (and a warning) for a bad definition.
  BodyId createBody(const BodyDef& def);
  /// Removes the body; its id and every copy go stale. Safe while walking contacts().
  void destroyBody(BodyId id);
  /// True while the body the id names exists.
  bool alive(BodyId id) const;
  /// Number of live bodies.
  std::size_t bodyCount() const;

  /// Sets whether layers a and b collide (both ways) and refilters the bodies on them.
  void setLayersCollide(int layerA, int layerB, bool collide);
  /// Whether layers a and b collide.
  bool layersCollide(int layerA, int layerB) const;

  /// Moves the body to another layer (0..31).
  void setLayer(BodyId id, int layer);
  /// The body's layer; -1 for a stale id.
  int layer(BodyId id) const;

  /// Switches between Dynamic and Fixed; a body made Fixed stops where it is.
  void setType(BodyId id, BodyType type);
  /// The body's type; Dynamic for a stale id.
  BodyType type(BodyId id) const;

  /// A disabled collider touches nothing; the body keeps its pose and velocity.
  void setColliderEnabled(BodyId id, bool enabled);
  /// Whether the body's collider is enabled; false for a stale id.
  bool colliderEnabled(BodyId id) const;

  /// Resizes a circle collider (> 0); a dynamic body's mass follows. Ignored for a box.
  void setRadius(BodyId id, float radius);
  /// The circle collider's radius.
  float radius(BodyId id) const;
  /// Resizes a box collider (both > 0); a dynamic body's mass follows. Ignored for a circle.
  void setHalfExtents(BodyId id, glm::vec2 halfExtents);
  /// The box collider's half width and half height.
  glm::vec2 halfExtents(BodyId id) const;
  /// The collider's shape; Circle for a stale id.
  ShapeType shape(BodyId id) const;

  /// The tag given at creation.
  std::uint64_t userData(BodyId id) const;

  /// Teleports the body; contacts follow the new pose from the next step.
  void setPose(BodyId id, glm::vec2 position, float angleRadians);
  /// World position of the body's centre.
  glm::vec2 position(BodyId id) const;
  /// World rotation in radians.
  float angle(BodyId id) const;

  /// Sets a dynamic body's velocity; a fixed body only accepts zero (move it with setPose).
  void setVelocity(BodyId id, glm::vec2 velocity);
  /// Linear velocity in units per second.
  glm::vec2 velocity(BodyId id) const;

  /// Pushes a dynamic body at its centre: velocity changes by impulse / mass.
  void applyImpulse(BodyId id, glm::vec2 impulse);
  /// Mass of a dynamic body (density * area); 0 for a fixed body.
  float mass(BodyId id) const;
  /// Whether Box2D simulates the body in the next step; false while it sleeps.
  bool awake(BodyId id) const;

  /// Advances the world by one fixed step and collects its begin-contacts.
  void step(float seconds);
  /// The begin-contacts of the last step, in the order Box2D found them (the same inputs give
  /// the same order). Ids in it may go stale while the caller handles them; check alive().
  const std::vector<Contact>& contacts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vt::physics
