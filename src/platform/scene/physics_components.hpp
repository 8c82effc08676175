#pragma once
// The bridge between scene objects and the physics world. A collider owns its physics body; a
// Rigidbody2D on the same object makes that body dynamic (moved by physics) or fixed (moved only
// by the scene graph, which it follows before every step).
#include "platform/physics/world.hpp"
#include "platform/scene/component.hpp"

#include <glm/vec2.hpp>

namespace vt {

enum class BodyKind { Dynamic, Fixed };

class Rigidbody2D : public Component {
 public:
  BodyKind bodyType = BodyKind::Dynamic;
  /// Continuous collision, for fast balls.
  bool continuous = false;

  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 velocity);
  /// An impulse at the centre of mass.
  void addImpulse(glm::vec2 impulse);
  float mass() const;
};

/// What every collider shares: the body it owns, its switch, layer and pose syncing. A shape
/// subclass only says how big it is in the world. A pose is pushed only when the object's world
/// transform changed since it was last synced, and pulled only when the body moved.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// Mass per area of a dynamic body.
  float density;

  void awake() override;
  void onDisable() override;

  physics::BodyId body() const { return body_; }

 protected:
  explicit Collider2D(float density) : density(density) {}
  /// Fills the shape fields of a body definition from the current world size.
  virtual void describeShape(physics::BodyDef& def) = 0;
  /// Resizes the body when the world size changed since the last step.
  virtual void syncShape(physics::World& world) = 0;

 private:
  friend class Scene;
  friend class Rigidbody2D;
  void pushPose();
  void pullPose();
  BodyKind kind() const;

  physics::BodyId body_;
  std::uint64_t id_ = 0;
  bool physicsEnabled_ = true;
  int layer_ = -1;
  BodyKind appliedKind_ = BodyKind::Fixed;
  glm::vec2 lastPulled_{0.f};
  float lastAngle_ = 0;
  bool havePose_ = false;
  // lastPulled_ and lastAngle_ describe the object at this transform version.
  std::uint32_t syncedVersion_ = 0;
  bool versionSynced_ = false;
  // The last pull: the body's position, the object's version after it, and whether the object
  // landed exactly there (then the same pull again would change nothing).
  glm::vec2 pulledBody_{0.f};
  std::uint32_t pulledVersion_ = 0;
  bool pullSettled_ = false;
  // The object's Rigidbody2D, looked up again only when its component count changes.
  mutable Rigidbody2D* rigidbody_ = nullptr;
  mutable std::size_t seenComponents_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, float density = 1.f) : Collider2D(density), radius(radius) {}

  /// Radius in local units; the object's scale applies on top.
  float radius;

  /// The radius in world units, after scaling.
  float worldRadius() const;

 protected:
  void describeShape(physics::BodyDef& def) override;
  void syncShape(physics::World& world) override;

 private:
  float appliedRadius_ = -1;
  float sizedRadius_ = -1;             // `radius` when appliedRadius_ was worked out
  std::uint32_t sizedVersion_ = 0;     // and the object's transform version then
};

/// A rectangle centred on the object, such as a goal mouth strip.
class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(glm::vec2 size = {1.f, 1.f}, float density = 1.f) : Collider2D(density), size(size) {}

  /// Full width and height in local units; the object's scale applies on top.
  glm::vec2 size;

  /// Half width and half height in world units, after scaling.
  glm::vec2 worldHalfExtents() const;

 protected:
  void describeShape(physics::BodyDef& def) override;
  void syncShape(physics::World& world) override;

 private:
  glm::vec2 appliedHalfExtents_{-1.f};
  glm::vec2 sizedSize_{-1.f};          // `size` when appliedHalfExtents_ was worked out
  std::uint32_t sizedVersion_ = 0;     // and the object's transform version then
};

}  // namespace vt
