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

class CircleCollider2D : public Component {
 public:
  explicit CircleCollider2D(float radius = 0.5f, float density = 1.f) : radius(radius), density(density) {}
  ~CircleCollider2D() override;

  /// Radius in local units; the object's scale applies on top.
  float radius;
  float density;

  void awake() override;
  void onDisable() override;

  physics::BodyId body() const { return body_; }
  /// The radius in world units, after scaling.
  float worldRadius() const;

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
  float appliedRadius_ = -1;
  BodyKind appliedKind_ = BodyKind::Fixed;
  glm::vec2 lastPulled_{0.f};
  float lastAngle_ = 0;
  bool havePose_ = false;
};

}  // namespace vt
