/*
 * Checks that scene objects and their physics bodies stay in step in both directions. Moves,
 * turns, scales and sizes set on objects must reach the bodies, and the flight of a dynamic body
 * must come back to its object, even under a transformed parent. Most tests start from a shared
 * field with one ball and one defender, change it, run frames, and then read object positions, the
 * physics world or the recorded contact lines. Changes to bodies are checked after a frame has
 * run.
 */
#include "platform/scene/physics_components.hpp"
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vt {
namespace {

using test::Recorder;
using test::runFrames;

// A ball of radius 0.5 at (0, -5) and a collider-only defender of the same size at (3, 0), hung
// under a ring at the origin. The components write into this object's journal, so a Field has to
// stay where it was built.
struct Field {
  Scene scene;
  std::vector<std::string> journal;
  GameObject* ball;
  GameObject* ring;
  GameObject* defender;

  Field() {
    ball = &scene.createObject("Ball");
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>(0.5f);
    ball->addComponent<Recorder>(journal, "ball");
    ball->setPosition({0, -5, 0});

    ring = &scene.createObject("ring");
    defender = &scene.createObject("Defender", ring);
    defender->addComponent<CircleCollider2D>(0.5f);
    defender->addComponent<Recorder>(journal, "defender");
    defender->setPosition({3, 0, 0});
    // Drops the lines written while the components were being added, so the journal starts with
    // the test's own events.
    journal.clear();
  }

  // Filters out updates and other callbacks but keeps the order, which lets tests compare who was
  // told first.
  std::vector<std::string> contacts() const {
    std::vector<std::string> out;
    for (const auto& line : journal) {
      if (line.find("contact") != std::string::npos) out.push_back(line);
    }
    return out;
  }
};

TEST(PhysicsBridge, FixedBodiesFollowTheirParentAndContactsReachBothObjects) {
  Field f;
  f.ring->setEulerAngles({0, 0, 90});  // carries the defender from (3,0) to (0,3)
  // Impulse divided by mass is the change of speed, so the ball flies at 10 whatever its mass. The
  // circles touch when the centres are 1 apart, at y = 2, which is 7 units or 42 frames away.
  f.ball->getComponent<Rigidbody2D>()->addImpulse({0, 10.f * f.ball->getComponent<Rigidbody2D>()->mass()});
  runFrames(f.scene, 60);
  EXPECT_EQ(f.contacts(), (std::vector<std::string>{"ball contact Defender", "defender contact Ball"}));
  EXPECT_NEAR(f.defender->position().x, 0.f, 1e-4f) << "a fixed body is never pushed";
  EXPECT_NEAR(f.defender->position().y, 3.f, 1e-4f);
}

TEST(PhysicsBridge, DisabledColliderAndZeroTimeScaleStopContactsAndFlight) {
  Field f;
  f.defender->setPosition({0, 0, 0});
  auto* body = f.ball->getComponent<Rigidbody2D>();
  body->setVelocity({0, 6.f});
  runFrames(f.scene, 10);
  const float y = f.ball->position().y;
  // Ten frames of 1/60 s at speed 6 cover exactly 1 unit, which also shows that nothing pulls the
  // ball down.
  EXPECT_NEAR(y, -5.f + 1.f, 1e-3f);

  f.scene.clock().setTimeScale(0);
  runFrames(f.scene, 30);
  EXPECT_FLOAT_EQ(f.ball->position().y, y) << "time scale 0 freezes flight";
  f.scene.clock().setTimeScale(1);

  f.defender->getComponent<CircleCollider2D>()->enabled = false;
  // Sixty more frames carry the ball 6 units, from -4 to about 2. An active defender at the origin
  // would have met it at y = -1.
  runFrames(f.scene, 60);
  EXPECT_TRUE(f.contacts().empty());
  EXPECT_GT(f.ball->position().y, 1.f) << "the ball flew through the disabled collider";
}

TEST(PhysicsBridge, MovingADynamicBodyTeleportsItAndInactiveObjectsTakeNoPart) {
  Field f;
  f.defender->setPosition({0, 0, 0});
  f.ball->setActive(false);
  // The centres are 0.2 apart, so the circles overlap from the start, yet an inactive ball must
  // not report it.
  f.ball->setPosition({0, -0.2f, 0});
  runFrames(f.scene, 5);
  EXPECT_TRUE(f.contacts().empty());
  f.ball->setActive(true);
  runFrames(f.scene, 2);
  // One line for each of the two objects, and not one for each frame of overlap.
  EXPECT_EQ(f.contacts().size(), 2u);
}

glm::vec2 flat(const GameObject& o) { return glm::vec2(o.position()); }

TEST(PhysicsBridge, BodiesFollowWhateverMovesTheirObject) {
  // The defender's body is fixed, the ball's is dynamic and at rest, under a queue object.
  struct Case {
    std::string name;
    // Changes the tree in one way. Cases that need no queue ignore it.
    std::function<void(Field&, GameObject& queue)> move;
  } cases[] = {
      {"ring turned", [](Field& f, GameObject&) { f.ring->setEulerAngles({0, 0, 40}); }},
      {"ring moved and scaled",
       [](Field& f, GameObject&) {
         f.ring->setPosition({1, -2, 0});
         f.ring->setLocalScale({1.5f, 1.5f, 1});
       }},
      {"defender moved", [](Field& f, GameObject&) { f.defender->setLocalPosition({-2, 1, 0}); }},
      {"defender moved to another parent",
       [](Field& f, GameObject& queue) { f.defender->setParent(&queue, false); }},
      {"queue moved", [](Field&, GameObject& queue) { queue.setPosition({-3, -1, 0}); }},
      {"queue turned", [](Field&, GameObject& queue) { queue.setEulerAngles({0, 0, 90}); }},
      {"ball moved", [](Field& f, GameObject&) { f.ball->setLocalPosition({2, -7, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field f;
    GameObject& queue = f.scene.createObject("queue");
    queue.setPosition({0, -4, 0});
    // Keeps the ball at (0, -5), so its local place is (0, -1) and moving or turning the queue
    // carries it. Turned by 90 degrees, the queue brings it to (1, -4).
    f.ball->setParent(&queue, true);
    // Lets the bodies run in step first, so the move is a change to a running scene and not part
    // of its setup.
    runFrames(f.scene, 2);
    c.move(f, queue);
    // A single frame must be enough for the bodies to catch up.
    runFrames(f.scene, 1);
    physics::World& world = f.scene.physics();
    const auto bodyOf = [](GameObject* o) { return o->getComponent<CircleCollider2D>()->body(); };
    for (GameObject* o : {f.defender, f.ball}) {
      EXPECT_NEAR(glm::distance(world.position(bodyOf(o)), flat(*o)), 0.f, 1e-5f) << o->name();
    }
    // Nothing moves any more: bodies and objects stay where they are.
    const glm::vec2 ballAt = flat(*f.ball);
    const glm::vec2 defenderAt = world.position(bodyOf(f.defender));
    // These comparisons are exact on purpose: copying positions back and forth through a parent
    // would add a little rounding each frame, and a tolerance would hide that drift.
    runFrames(f.scene, 10);
    EXPECT_EQ(flat(*f.ball), ballAt);
    EXPECT_EQ(world.position(bodyOf(f.ball)), ballAt);
    EXPECT_EQ(world.position(bodyOf(f.defender)), defenderAt);
  }
}

TEST(PhysicsBridge, AFlyingBallPullsItsObjectAlongUnderATurnedScaledParent) {
  Field f;
  GameObject& carrier = f.scene.createObject("carrier");
  carrier.setPosition({0.3f, 0.7f, 0});
  carrier.setEulerAngles({0, 0, 33});
  // Uneven scale together with a turn makes the way from world to local position differ by
  // direction, so a wrong order of steps would show.
  carrier.setLocalScale({1.3f, 0.8f, 1});
  f.ball->setParent(&carrier, true);
  f.defender->setActive(false);
  auto* body = f.ball->getComponent<Rigidbody2D>();
  body->setVelocity({1.f, 6.f});
  const glm::vec2 start = flat(*f.ball);
  const physics::BodyId id = f.ball->getComponent<CircleCollider2D>()->body();
  for (int frame = 1; frame <= 30; ++frame) {
    runFrames(f.scene, 1);
    // Checked every frame, since an object trailing its body by one frame could still end close to
    // the goal.
    EXPECT_NEAR(glm::distance(flat(*f.ball), f.scene.physics().position(id)), 0.f, 1e-5f) << "frame " << frame;
  }
  // Velocity is in world units, untouched by the carrier's turn and scale: half a second at (1, 6)
  // is (0.5, 3).
  EXPECT_NEAR(glm::distance(flat(*f.ball), start + glm::vec2(0.5f, 3.f)), 0.f, 1e-3f);
}

TEST(PhysicsBridge, ShapesFollowTheirSizeAndTheScaleAbove) {
  Field f;
  auto& circle = *f.defender->getComponent<CircleCollider2D>();
  physics::World& world = f.scene.physics();
  runFrames(f.scene, 1);
  // The radius is a plain field with no setter to announce the change, so the frame itself has to
  // notice it.
  circle.radius = 0.75f;
  runFrames(f.scene, 1);
  EXPECT_FLOAT_EQ(world.radius(circle.body()), 0.75f) << "a new size with nothing moved";
  f.ring->setLocalScale({2, 2, 1});
  runFrames(f.scene, 1);
  EXPECT_FLOAT_EQ(world.radius(circle.body()), 1.5f) << "the parent's scale";
  // Sets the same scale again while the radius changes; the body must end at 0.25 * 2 = 0.5.
  f.ring->setLocalScale({2, 2, 1});
  circle.radius = 0.25f;
  runFrames(f.scene, 1);
  EXPECT_FLOAT_EQ(world.radius(circle.body()), 0.5f);
}

}  // namespace
}  // namespace vt
