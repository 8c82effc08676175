#include "platform/scene/physics_components.hpp"
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

using test::Recorder;
using test::runFrames;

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
    journal.clear();
  }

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
  EXPECT_NEAR(y, -5.f + 1.f, 1e-3f);

  f.scene.clock().setTimeScale(0);
  runFrames(f.scene, 30);
  EXPECT_FLOAT_EQ(f.ball->position().y, y) << "time scale 0 freezes flight";
  f.scene.clock().setTimeScale(1);

  f.defender->getComponent<CircleCollider2D>()->enabled = false;
  runFrames(f.scene, 60);
  EXPECT_TRUE(f.contacts().empty());
  EXPECT_GT(f.ball->position().y, 1.f) << "the ball flew through the disabled collider";
}

TEST(PhysicsBridge, MovingADynamicBodyTeleportsItAndInactiveObjectsTakeNoPart) {
  Field f;
  f.defender->setPosition({0, 0, 0});
  f.ball->setActive(false);
  f.ball->setPosition({0, -0.2f, 0});
  runFrames(f.scene, 5);
  EXPECT_TRUE(f.contacts().empty());
  f.ball->setActive(true);
  runFrames(f.scene, 2);
  EXPECT_EQ(f.contacts().size(), 2u);
}

}  // namespace
}  // namespace vt
