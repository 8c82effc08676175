#pragma once
// A small world fixture: balls, fixed posts and a stepping loop that keeps every contact.
#include "platform/physics/world.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vt::physics::testing {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr int kBallLayer = 12;
inline constexpr int kPostLayer = 0;

class PhysicsTest : public ::testing::Test {
 protected:
  /// A dynamic ball of radius 0.5 moving at the given velocity.
  BodyId ball(glm::vec2 at, glm::vec2 velocity, std::uint64_t user, int layer = kBallLayer) {
    BodyDef def;
    def.position = at;
    def.layer = layer;
    def.userData = user;
    const BodyId id = world.createBody(def);
    world.setVelocity(id, velocity);
    return id;
  }

  /// A fixed circle, the way defenders and the goal mouth are made.
  BodyId post(glm::vec2 at, float radius, std::uint64_t user, int layer = kPostLayer) {
    BodyDef def;
    def.type = BodyType::Fixed;
    def.position = at;
    def.radius = radius;
    def.layer = layer;
    def.userData = user;
    return world.createBody(def);
  }

  /// Steps the world and returns every begin-contact of those steps, in order.
  std::vector<Contact> run(int steps) {
    std::vector<Contact> all;
    for (int i = 0; i < steps; ++i) {
      world.step(kStep);
      all.insert(all.end(), world.contacts().begin(), world.contacts().end());
    }
    return all;
  }

  World world;
};

/// True when the contact joins the two user tags, in either order.
inline bool joins(const Contact& c, std::uint64_t user1, std::uint64_t user2) {
  return (c.userA == user1 && c.userB == user2) || (c.userA == user2 && c.userB == user1);
}

}  // namespace vt::physics::testing
