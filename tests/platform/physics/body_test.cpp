// Bodies on their own: mass and motion, type and size changes, refused calls and stale handles.
#include "physics_test_support.hpp"

#include "platform/base/log.hpp"

#include <glm/gtc/constants.hpp>

namespace vt::physics::testing {
namespace {

// Checks a single body's state through the world's setters and getters, mostly by changing
// something, running a number of steps and reading the result back. Sixty steps make one second,
// so a body's speed is also the distance it covers in run(60). Refused calls are checked twice
// over: by the log lines they leave, and by the body keeping its old values.
TEST_F(PhysicsTest, ImpulseGivesSpeedImpulseOverMassWithoutDrift) {
  struct Case { float radius, density; };
  for (const Case c : {Case{0.5f, 1.0f}, Case{0.25f, 4.0f}, Case{1.2f, 0.3f}}) {
    BodyDef def;
    def.position = {3, -2};
    def.radius = c.radius;
    def.density = c.density;
    const BodyId b = world.createBody(def);
    const float mass = c.density * glm::pi<float>() * c.radius * c.radius;
    ASSERT_NEAR(world.mass(b), mass, 1e-5f);

    world.applyImpulse(b, {0, 4});
    // With radius 0.5 and density 1 the mass is about 0.785 and the speed 4 / 0.785 = 5.09, so
    // after one second y is about 3.09.
    const float speed = 4 / mass;
    EXPECT_NEAR(world.velocity(b).y, speed, 1e-4f);
    run(60);
    EXPECT_NEAR(world.velocity(b).y, speed, 1e-4f) << "no gravity, no damping";
    EXPECT_NEAR(world.position(b).y, -2 + speed, 1e-3f);
    EXPECT_EQ(world.position(b).x, 3.0f);
    EXPECT_EQ(world.angle(b), 0.0f);
    // Each case starts from an empty world.
    world.destroyBody(b);
  }
}

TEST_F(PhysicsTest, BallGlancingOffAFixedBodyDoesNotSpin) {
  const BodyId b = ball({0.6f, 0}, {0, 10}, 1);
  post({0, 3}, 0.5f, 2);
  // The radii add up to 1 and the ball passes 0.6 beside the centre, so it strikes off-centre at y
  // = 2.2. The assert makes sure of the hit, without which the angle would prove nothing.
  ASSERT_EQ(run(60).size(), 1u);
  EXPECT_EQ(world.angle(b), 0.0f);
}

TEST_F(PhysicsTest, FixedTypeStopsTheBodyAndIsNotPushed) {
  const BodyId target = ball({0, 3}, {1, 0}, 1);
  world.setType(target, BodyType::Fixed);
  EXPECT_EQ(world.type(target), BodyType::Fixed);
  EXPECT_EQ(world.velocity(target), glm::vec2(0));
  EXPECT_EQ(world.mass(target), 0.0f);

  // Strikes the fixed target from below at y = 2; its position is then compared exactly, so even a
  // tiny push fails.
  ball({0, 0}, {0, 10}, 2);
  EXPECT_EQ(run(60).size(), 1u);
  EXPECT_EQ(world.position(target), glm::vec2(0, 3));

  world.setType(target, BodyType::Dynamic);
  EXPECT_NEAR(world.mass(target), glm::pi<float>() * 0.25f, 1e-5f);
  world.applyImpulse(target, {0, 1});
  EXPECT_GT(world.velocity(target).y, 0.0f);
}

TEST_F(PhysicsTest, GrownRadiusReachesFurtherAndWeighsMore) {
  const BodyId b = ball({0, 0}, {0, 0}, 1);
  const BodyId p = post({0, 2}, 0.5f, 2);
  EXPECT_TRUE(run(2).empty());

  world.setRadius(b, 1.6f);
  EXPECT_EQ(world.radius(b), 1.6f);
  EXPECT_NEAR(world.mass(b), glm::pi<float>() * 1.6f * 1.6f, 1e-4f);
  // The reach is now 1.6 + 0.5 = 2.1 against a distance of 2, so the two touch in the next step.
  EXPECT_EQ(run(1).size(), 1u);
  EXPECT_EQ(world.layer(b), kBallLayer) << "a new collider keeps its settings";

  world.setRadius(p, 0.1f);
  world.setRadius(b, 0.5f);
  // The overlap may have pushed the ball away, so it is put back before checking that 0.1 + 0.5 no
  // longer reaches.
  world.setPose(b, {0, 0}, 0);
  EXPECT_TRUE(run(3).empty());
}

TEST_F(PhysicsTest, FixedBodyRefusesMotionOtherThanPoses) {
  const BodyId p = post({0, 0}, 0.5f, 1);
  log::setStdoutEnabled(false);
  log::Capture capture;
  world.setVelocity(p, {0, 0});
  EXPECT_TRUE(capture.lines().empty()) << "zero is what a fixed body has anyway";

  world.setVelocity(p, {0, 3});
  world.applyImpulse(p, {0, 3});
  // One line for each refused call, both pointing to setPose as the way to move a fixed body.
  EXPECT_EQ(capture.count("setPose"), 2u);
  run(10);
  EXPECT_EQ(world.position(p), glm::vec2(0));
}

TEST_F(PhysicsTest, BadDefinitionsMakeNoBody) {
  log::setStdoutEnabled(false);
  log::Capture capture;
  struct Bad { float radius, density; int layer; };
  // Layers run from 0 to 31, so 32 and -1 are the first values outside on either side.
  for (const Bad bad : {Bad{0, 1, 0}, Bad{-1, 1, 0}, Bad{0.5f, -1, 0}, Bad{0.5f, 1, 32}, Bad{0.5f, 1, -1}}) {
    BodyDef def;
    def.radius = bad.radius;
    def.density = bad.density;
    def.layer = bad.layer;
    EXPECT_FALSE(world.createBody(def));
  }
  EXPECT_EQ(capture.count("body not created"), 5u);
  EXPECT_EQ(world.bodyCount(), 0u);

  const BodyId b = ball({0, 0}, {0, 0}, 1);
  // On a live body a bad value is dropped and the old one stays.
  world.setLayer(b, 40);
  world.setRadius(b, 0);
  EXPECT_EQ(world.layer(b), kBallLayer);
  EXPECT_EQ(world.radius(b), 0.5f);
}

TEST_F(PhysicsTest, StaleIdsAreIgnoredAndNeverReachTheSlotsNextBody) {
  const BodyId old = ball({1, 1}, {0, 0}, 11);
  world.destroyBody(old);
  // Destroying twice must not lower the count again or free the slot a second time.
  world.destroyBody(old);
  EXPECT_FALSE(world.alive(old));
  EXPECT_EQ(world.bodyCount(), 0u);

  const BodyId fresh = ball({5, 5}, {0, 0}, 22);
  ASSERT_EQ(fresh.index, old.index) << "the freed slot is reused";
  EXPECT_NE(fresh.generation, old.generation);

  // The old id has the right index but an outdated generation, so none of these calls may reach
  // the new body in that slot.
  world.setPose(old, {9, 9}, 1);
  world.setVelocity(old, {3, 3});
  world.applyImpulse(old, {3, 3});
  world.setColliderEnabled(old, false);
  world.setLayer(old, 4);
  world.setType(old, BodyType::Fixed);
  world.setRadius(old, 2);
  world.destroyBody(old);

  EXPECT_TRUE(world.alive(fresh));
  EXPECT_EQ(world.position(fresh), glm::vec2(5, 5));
  EXPECT_EQ(world.velocity(fresh), glm::vec2(0));
  EXPECT_TRUE(world.colliderEnabled(fresh));
  EXPECT_EQ(world.layer(fresh), kBallLayer);
  EXPECT_EQ(world.type(fresh), BodyType::Dynamic);
  EXPECT_EQ(world.radius(fresh), 0.5f);
  EXPECT_EQ(world.userData(fresh), 22u);

  // Getters answer a stale id with neutral values, not with those of the slot's new owner.
  EXPECT_EQ(world.position(old), glm::vec2(0));
  EXPECT_EQ(world.layer(old), -1);
  EXPECT_EQ(world.mass(old), 0.0f);
  EXPECT_EQ(world.userData(old), 0u);
  EXPECT_FALSE(world.alive(BodyId{}));
  EXPECT_FALSE(BodyId{});
}

}  // namespace
}  // namespace vt::physics::testing
