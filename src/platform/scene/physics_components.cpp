/*
 * Keeps physics bodies and scene objects in step. awake creates a collider's body from the
 * object's current state, pushPose sends later changes to the physics world, and pullPose brings a
 * dynamic body's position back. Both compare transform versions and last applied values to skip
 * needless work, so those records must change together with what they describe. Rigidbody2D has no
 * body of its own and acts on that of the first Collider2D on its object; an id_ of 0 marks a
 * collider without a body.
 */
#include "platform/scene/physics_components.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

physics::BodyType toPhysics(BodyKind kind) {
  return kind == BodyKind::Dynamic ? physics::BodyType::Dynamic : physics::BodyType::Fixed;
}

Collider2D* colliderOf(const Component& c) { return c.gameObject().getComponent<Collider2D>(); }

}  // namespace

glm::vec2 Rigidbody2D::velocity() const {
  auto* collider = colliderOf(*this);
  return collider ? scene().physics().velocity(collider->body()) : glm::vec2(0.f);
}

void Rigidbody2D::setVelocity(glm::vec2 v) {
  if (auto* collider = colliderOf(*this)) {
    // Pending changes go first, so a body just switched to Dynamic or moved by game code has its
    // new type and pose before the velocity is set.
    collider->pushPose();
    scene().physics().setVelocity(collider->body(), v);
  }
}

void Rigidbody2D::addImpulse(glm::vec2 impulse) {
  if (auto* collider = colliderOf(*this)) {
    collider->pushPose();
    scene().physics().applyImpulse(collider->body(), impulse);
  }
}

float Rigidbody2D::mass() const {
  auto* collider = colliderOf(*this);
  return collider ? scene().physics().mass(collider->body()) : 0.f;
}

Collider2D::~Collider2D() {
  if (id_ == 0) return;
  Scene& s = scene();
  s.unregisterCollider(id_);
  s.physics().destroyBody(body_);
}

void Collider2D::awake() {
  physics::BodyDef def;
  def.type = toPhysics(kind());
  const glm::vec3 p = gameObject().position();
  def.position = {p.x, p.y};
  describeShape(def);
  def.density = density;
  def.layer = gameObject().layer();
  def.colliderEnabled = enabled && gameObject().activeInHierarchy();
  if (auto* rb = gameObject().getComponent<Rigidbody2D>()) def.continuous = rb->continuous;
  // Registration comes before createBody because the body definition carries the id in userData.
  id_ = scene().registerCollider(this);
  def.userData = id_;
  body_ = scene().physics().createBody(def);
  physicsEnabled_ = def.colliderEnabled;
  layer_ = def.layer;
  appliedKind_ = def.type == physics::BodyType::Dynamic ? BodyKind::Dynamic : BodyKind::Fixed;
  lastPulled_ = def.position;
  // lastAngle_ is still 0 and versionSynced_ false, so the first push runs the full comparison; a
  // fixed collider turned by 30 degrees gets its angle there.
  havePose_ = true;
}

void Collider2D::onDisable() {
  // An inactive object takes no part in the simulation.
  if (id_ == 0) return;
  scene().physics().setColliderEnabled(body_, false);
  scene().physics().setVelocity(body_, glm::vec2(0.f));
  // Recording the switch here makes the next pushPose on an active, enabled collider see a
  // difference and turn the body on again.
  physicsEnabled_ = false;
}

BodyKind Collider2D::kind() const {
  // Components only ever join an object (they all go with it), so one seen stays.
  const std::size_t count = gameObject().components().size();
  if (count != seenComponents_) {
    seenComponents_ = count;
    rigidbody_ = gameObject().getComponent<Rigidbody2D>();
  }
  return rigidbody_ ? rigidbody_->bodyType : BodyKind::Fixed;
}

void Collider2D::pushPose() {
  if (id_ == 0) return;
  physics::World& world = scene().physics();
  const bool active = gameObject().activeInHierarchy();
  const bool want = enabled && active;
  if (want != physicsEnabled_) {
    world.setColliderEnabled(body_, want);
    physicsEnabled_ = want;
  }
  // Layer, type, shape and pose changes made while inactive wait for the first push after
  // reactivation.
  if (!active) return;
  if (gameObject().layer() != layer_) {
    layer_ = gameObject().layer();
    world.setLayer(body_, layer_);
  }
  const BodyKind k = kind();
  if (k != appliedKind_) {
    world.setType(body_, toPhysics(k));
    appliedKind_ = k;
  }
  // Must come before the version test below: radius and size are public fields, and changing them
  // does not bump the transform version.
  syncShape(world);
  GameObject& object = gameObject();
  // Unchanged since the pose was last synced: the body has it already, as the test below would
  // find.
  if (versionSynced_ && object.transformVersion() == syncedVersion_) return;
  const glm::vec3 p = object.position();
  const glm::vec2 pos{p.x, p.y};
  const float angle = glm::radians(object.eulerAngleZ());
  if (k == BodyKind::Fixed) {
    // Fixed bodies follow the object exactly, angle included. Dynamic ones are teleported only for
    // a move above 0.00001 units, so 0.5 counts and 0.000004 does not, and they keep the angle
    // physics gave them.
    if (!havePose_ || pos != lastPulled_ || angle != lastAngle_) world.setPose(body_, pos, angle);
  } else if (!havePose_ || glm::length(pos - lastPulled_) > 1e-5f) {
    // Game code moved a dynamic body: teleport it there.
    world.setPose(body_, pos, world.angle(body_));
  }
  lastPulled_ = pos;
  lastAngle_ = angle;
  havePose_ = true;
  syncedVersion_ = object.transformVersion();
  versionSynced_ = true;
}

void Collider2D::pullPose() {
  if (id_ == 0 || appliedKind_ != BodyKind::Dynamic || !gameObject().activeInHierarchy()) return;
  const glm::vec2 p = scene().physics().position(body_);
  GameObject& object = gameObject();
  if (pullSettled_ && p == pulledBody_ && object.transformVersion() == pulledVersion_) return;
  const float z = object.position().z;
  object.setPosition({p.x, p.y, z});
  // Under a parent, setPosition goes through an inverse matrix and can land slightly off. Noting
  // where the object really landed keeps the next push from taking that rounding for a move by
  // game code.
  const glm::vec3 landed = object.position();
  lastPulled_ = glm::vec2(landed);
  pulledBody_ = p;
  pulledVersion_ = object.transformVersion();
  pullSettled_ = landed == glm::vec3(p.x, p.y, z);
  // Only the position moved, so the angle noted at this step's push still holds.
  syncedVersion_ = pulledVersion_;
  versionSynced_ = true;
}

float CircleCollider2D::worldRadius() const {
  const glm::vec3 s = gameObject().lossyScale();
  // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  return radius * std::max(std::abs(s.x), std::abs(s.y));
}

void CircleCollider2D::describeShape(physics::BodyDef& def) {
  def.shape = physics::ShapeType::Circle;
  def.radius = worldRadius();
  appliedRadius_ = def.radius;
}

void CircleCollider2D::syncShape(physics::World& world) {
  const std::uint32_t version = gameObject().transformVersion();
  if (radius == sizedRadius_ && version == sizedVersion_) return;
  sizedRadius_ = radius;
  sizedVersion_ = version;
  const float r = worldRadius();
  if (r == appliedRadius_) return;
  world.setRadius(body(), r);
  appliedRadius_ = r;
}

glm::vec2 BoxCollider2D::worldHalfExtents() const {
  const glm::vec3 s = gameObject().lossyScale();
  return 0.5f * size * glm::vec2(std::abs(s.x), std::abs(s.y));
}

void BoxCollider2D::describeShape(physics::BodyDef& def) {
  def.shape = physics::ShapeType::Box;
  def.halfExtents = worldHalfExtents();
  appliedHalfExtents_ = def.halfExtents;
}

void BoxCollider2D::syncShape(physics::World& world) {
  const std::uint32_t version = gameObject().transformVersion();
  if (size == sizedSize_ && version == sizedVersion_) return;
  sizedSize_ = size;
  sizedVersion_ = version;
  const glm::vec2 e = worldHalfExtents();
  // A plain move bumps the version but leaves the extents equal, so the body is not resized for
  // it.
  if (e == appliedHalfExtents_) return;
  world.setHalfExtents(body(), e);
  appliedHalfExtents_ = e;
}

}  // namespace vt
