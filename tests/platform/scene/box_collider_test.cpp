// The box collider on a scaled object: its world size follows the object's scale.
#include "platform/scene/physics_components.hpp"
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

using test::Recorder;
using test::runFrames;

TEST(BoxCollider, ScaledStripCatchesABallNearItsEndAndFollowsLaterScaling) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& goal = scene.createObject("Goal");
  goal.setPosition({0, 5, 0});
  GameObject& mouth = scene.createObject("DestroyerCollider", &goal);
  // The component takes the full size, while worldHalfExtents gives half of it after scaling: 2.5
  // * 2 / 2 = 2.5 across and 1 * 0.5 / 2 = 0.25 up.
  auto& box = mouth.addComponent<BoxCollider2D>(glm::vec2(2.5f, 1.f));
  mouth.addComponent<Recorder>(journal, "mouth");
  mouth.setLocalScale({2.f, 0.5f, 2.f});
  EXPECT_EQ(box.worldHalfExtents(), glm::vec2(2.5f, 0.25f));

  GameObject& ball = scene.createObject("Ball");
  ball.addComponent<Rigidbody2D>();
  ball.addComponent<CircleCollider2D>(0.25f);
  // Rising at 10 units a second, the ball touches the strip's lower edge (y = 4.75) with its
  // centre at 4.5, about 27 frames in. Unscaled, the strip would end at x = 1.25 and miss it.
  ball.setPosition({2.4f, 0, 0});
  ball.getComponent<Rigidbody2D>()->setVelocity({0, 10});
  runFrames(scene, 60);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "mouth contact Ball"), 1);

  // Narrowed to half width, the strip no longer reaches x = 2.4.
  journal.clear();
  mouth.setLocalScale({1.f, 0.5f, 2.f});
  // Place and speed are both set afresh, since the first hit may have changed them. The ball's
  // left edge is now at 2.15, well outside 1.25.
  ball.setPosition({2.4f, 0, 0});
  ball.getComponent<Rigidbody2D>()->setVelocity({0, 10});
  runFrames(scene, 60);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "mouth contact Ball"), 0);
  EXPECT_EQ(scene.physics().halfExtents(box.body()), glm::vec2(1.25f, 0.25f));
}

}  // namespace
}  // namespace vt
