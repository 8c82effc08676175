#pragma once
// The plain types of the physics world: body handles, body definitions and contact records.
#include <glm/vec2.hpp>

#include <cstdint>

namespace vt::physics {

/// Handle to a body; it goes stale when the body is destroyed, and a stale handle is ignored.
struct BodyId {
  std::uint32_t index = 0;       ///< slot in the world's body table
  std::uint32_t generation = 0;  ///< slot generation; zero means "no body"

  /// True for a handle that once named a body (it may be stale; ask World::alive).
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(BodyId, BodyId) = default;
};

enum class BodyType {
  Dynamic,  ///< moved by velocity, impulses and contacts
  Fixed,    ///< moved only by setPose, never pushed; touches dynamic bodies only
};

/// The shape of a body's one collider.
enum class ShapeType {
  Circle,  ///< a disc of `radius`
  Box,     ///< an axis-aligned rectangle (before the body's rotation) of `halfExtents`
};

/// Everything needed to create a body with one collider.
struct BodyDef {
  BodyType type = BodyType::Dynamic;  ///< how the body moves
  glm::vec2 position{0.0f};           ///< world position of the centre
  float angleRadians = 0.0f;          ///< world rotation
  ShapeType shape = ShapeType::Circle; ///< which collider the body gets
  float radius = 0.5f;                ///< circle collider radius, > 0
  glm::vec2 halfExtents{0.5f};        ///< box collider half width and half height, both > 0
  float density = 1.0f;               ///< mass per area; mass = density * area
  bool colliderEnabled = true;        ///< a disabled collider touches nothing
  int layer = 0;                      ///< collision layer, 0..31
  bool continuous = false;            ///< sweep against dynamic bodies too (fast balls)
  std::uint64_t userData = 0;         ///< the caller's tag, handed back in contacts
};

/// One begin-contact: two colliders started touching during the last step.
struct Contact {
  std::uint64_t userA = 0;  ///< user data of body a
  std::uint64_t userB = 0;  ///< user data of body b
  BodyId a;                 ///< first body as Box2D reported it
  BodyId b;                 ///< second body
};

}  // namespace vt::physics
