// Box colliders: a wide strip catches balls across its whole width and nowhere beyond it.
#include "physics_test_support.hpp"

namespace vt::physics::testing {
namespace {

constexpr std::uint64_t kBall = 7;
constexpr std::uint64_t kStrip = 9;

BodyDef strip(glm::vec2 at, glm::vec2 halfExtents) {
  BodyDef def;
  def.type = BodyType::Fixed;
  def.shape = ShapeType::Box;
  def.position = at;
  def.halfExtents = halfExtents;
  def.userData = kStrip;
  return def;
}

TEST_F(PhysicsTest, BoxStripCatchesBallsAlongItsWidthOnly) {
  // A circle of the strip's half height would miss balls at x = +-2; the box must not.
  world.createBody(strip({0, 5}, {2.5f, 0.25f}));
  struct Lane {
    float x;
    bool hits;
  };
  const Lane lanes[] = {{0.f, true}, {-2.f, true}, {2.f, true}, {3.2f, false}, {-3.2f, false}};
  std::vector<BodyId> balls;
  for (std::size_t i = 0; i < std::size(lanes); ++i) {
    balls.push_back(ball({lanes[i].x, 0}, {0, 10}, 100 + i));
  }
  const auto contacts = run(90);
  for (std::size_t i = 0; i < std::size(lanes); ++i) {
    int found = 0;
    for (const Contact& c : contacts) found += joins(c, 100 + i, kStrip) ? 1 : 0;
    EXPECT_EQ(found, lanes[i].hits ? 1 : 0) << "ball at x = " << lanes[i].x;
  }
}

TEST_F(PhysicsTest, BoxResizeMovesItsEdgeAndMassFollowsArea) {
  const BodyId s = world.createBody(strip({0, 5}, {0.5f, 0.25f}));
  EXPECT_EQ(world.shape(s), ShapeType::Box);
  world.setHalfExtents(s, {3.f, 0.25f});
  EXPECT_EQ(world.halfExtents(s), glm::vec2(3.f, 0.25f));
  world.setRadius(s, 2.f);  // not a circle: ignored
  EXPECT_EQ(world.halfExtents(s), glm::vec2(3.f, 0.25f));
  ball({2.5f, 0}, {0, 10}, kBall);
  EXPECT_EQ(run(90).size(), 1u) << "the widened strip reaches x = 2.5";

  BodyDef dynamicBox = strip({10, 0}, {1.f, 0.5f});
  dynamicBox.type = BodyType::Dynamic;
  dynamicBox.density = 2.f;
  EXPECT_NEAR(world.mass(world.createBody(dynamicBox)), 2.f * 2.f * 1.f, 1e-4f);
}

TEST_F(PhysicsTest, BoxWithoutAreaIsRefused) {
  EXPECT_FALSE(world.createBody(strip({0, 0}, {0.f, 1.f})));
  EXPECT_FALSE(world.createBody(strip({0, 0}, {1.f, -1.f})));
}

}  // namespace
}  // namespace vt::physics::testing
