// Begin-contacts: who touches whom, once, and what keeps bodies apart.
#include "physics_test_support.hpp"

#include <functional>
#include <string>

namespace vt::physics::testing {
namespace {

// Runs small scenes of balls and posts and looks at the contacts the world reports for each step.
// A contact is listed in the step in which two bodies begin to touch, and not again while they
// stay together, which is why a whole run is expected to give exactly one per pair. The user data
// given to each body comes back in the contact and tells the tests who met whom. Layers, collider
// switches, poses and the sweep for fast balls are each varied to see whether that contact
// appears.
constexpr std::uint64_t kBall = 7;
constexpr std::uint64_t kPost = 9;

TEST_F(PhysicsTest, BallHittingFixedBodyMakesOneContactAndLeavesItInPlace) {
  const BodyId b = ball({0, 0}, {0, 10}, kBall);
  const BodyId p = post({0, 3}, 0.5f, kPost);

  const auto contacts = run(60);

  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_TRUE(joins(contacts[0], kBall, kPost));
  // Which of the two bodies comes first in a contact is left open, so the handles are matched to
  // the side on which the ball's user data stands.
  const bool ballFirst = contacts[0].userA == kBall;
  EXPECT_EQ(ballFirst ? contacts[0].a : contacts[0].b, b);
  EXPECT_EQ(ballFirst ? contacts[0].b : contacts[0].a, p);
  EXPECT_EQ(world.position(p), glm::vec2(0, 3));
  EXPECT_EQ(world.velocity(p), glm::vec2(0));
  EXPECT_LT(world.position(b).y, 3.0f) << "the ball must stop at the post, not pass it";
}

// Each way of keeping a ball off a post: no contact, and the ball flies on untouched.
struct Separation {
  std::string name;
  int ballLayer;
  int postLayer;
  // Called once both bodies exist and before the first step, so no contact can have begun yet.
  std::function<void(World&, BodyId ball, BodyId post)> apply;
};

class SeparationTest : public PhysicsTest, public ::testing::WithParamInterface<Separation> {};

TEST_P(SeparationTest, BallPassesThroughWithoutContactOrPush) {
  const Separation& s = GetParam();
  const BodyId b = ball({0, 0}, {0, 10}, kBall, s.ballLayer);
  const BodyId p = post({0, 3}, 0.5f, kPost, s.postLayer);
  s.apply(world, b, p);

  // One second at speed 10 takes the ball from y = 0 to 10, straight through the post at 3. The
  // velocity is compared exactly, because even a slight push would change it.
  EXPECT_TRUE(run(60).empty());
  EXPECT_NEAR(world.position(b).y, 10.0f, 1e-3f);
  EXPECT_EQ(world.velocity(b), glm::vec2(0, 10));
  EXPECT_EQ(world.position(p), glm::vec2(0, 3));
}

// Each case blocks the contact by one means only. The layer cases name the pair in either order,
// and 31 is the highest layer there is.
INSTANTIATE_TEST_SUITE_P(
    Physics, SeparationTest,
    ::testing::Values(
        Separation{"LayerPairOff", kBallLayer, kPostLayer,
                   [](World& w, BodyId, BodyId) { w.setLayersCollide(kPostLayer, kBallLayer, false); }},
        Separation{"HighLayersPairOff", 31, 17,
                   [](World& w, BodyId, BodyId) { w.setLayersCollide(31, 17, false); }},
        Separation{"BallMovedToLayerThatIsOff", kBallLayer, kPostLayer,
                   [](World& w, BodyId b, BodyId) {
                     // The ball was made on a layer that still collides with the post's, so it is
                     // the move to layer 3 that must keep them apart.
                     w.setLayersCollide(kPostLayer, 3, false);
                     w.setLayer(b, 3);
                   }},
        Separation{"BallColliderDisabled", kBallLayer, kPostLayer,
                   [](World& w, BodyId b, BodyId) { w.setColliderEnabled(b, false); }},
        Separation{"PostColliderDisabled", kBallLayer, kPostLayer,
                   [](World& w, BodyId, BodyId p) { w.setColliderEnabled(p, false); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndStartsAllOn) {
  EXPECT_TRUE(world.layersCollide(31, 0));
  world.setLayersCollide(kBallLayer, kPostLayer, false);
  EXPECT_FALSE(world.layersCollide(kPostLayer, kBallLayer));
  EXPECT_FALSE(world.layersCollide(kBallLayer, kPostLayer));
  EXPECT_TRUE(world.layersCollide(kBallLayer, kBallLayer));
  // Layer 32 is out of range and answers false instead of reading outside the matrix.
  EXPECT_FALSE(world.layersCollide(32, 0));
}

// Counterpart to the HighLayersPairOff case: the same two layers do touch when nothing is switched
// off, so that case cannot pass merely because high layers never collide.
TEST_F(PhysicsTest, HighLayersCollideByDefault) {
  ball({0, 0}, {0, 10}, kBall, 31);
  post({0, 3}, 0.5f, kPost, 17);
  EXPECT_EQ(run(60).size(), 1u);
}

// Re-enabling must touch on the very next step against a fixed body and a resting ball alike.
class SwitchOnTest : public PhysicsTest, public ::testing::WithParamInterface<BodyType> {
 protected:
  // At 0.8 apart with radii adding up to 1, the partner overlaps the ball from the start. Nothing
  // has to move for a contact to begin; only the switch decides.
  BodyId partner() {
    if (GetParam() == BodyType::Fixed) return post({0, 0.8f}, 0.5f, kPost);
    return ball({0, 0.8f}, {0, 0}, kPost);
  }
};

TEST_P(SwitchOnTest, ReenabledColliderTouchesOnTheNextStep) {
  const BodyId b = ball({0, 0}, {0, 0}, kBall);
  partner();
  world.setColliderEnabled(b, false);
  EXPECT_TRUE(run(5).empty());
  EXPECT_FALSE(world.colliderEnabled(b));

  world.setColliderEnabled(b, true);
  // A single step is the point here: a contact that came one step late would leave the list empty.
  world.step(kStep);
  ASSERT_EQ(world.contacts().size(), 1u);
  EXPECT_TRUE(joins(world.contacts()[0], kBall, kPost));
}

TEST_P(SwitchOnTest, LayerPairSwitchedBackOnTouchesOnTheNextStep) {
  ball({0, 0}, {0, 0}, kBall);
  const BodyId other = partner();
  world.setLayer(other, 5);
  // Switched off before any step has run, since the overlapping bodies would otherwise begin their
  // contact at once.
  world.setLayersCollide(kBallLayer, 5, false);
  EXPECT_TRUE(run(3).empty());
  world.setLayersCollide(kBallLayer, 5, true);
  EXPECT_EQ(run(1).size(), 1u);
}

// The generator turns each parameter into a readable suffix; GoogleTest needs these to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Physics, SwitchOnTest, ::testing::Values(BodyType::Fixed, BodyType::Dynamic),
                         [](const auto& info) { return info.param == BodyType::Fixed ? "Fixed" : "Ball"; });

class BallPairTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BallPairTest, BallsPassThroughEachOtherOnlyWhenTheirPairIsOff) {
  const bool collide = GetParam();
  // A layer paired with itself, so balls can ignore each other and still hit posts.
  world.setLayersCollide(kBallLayer, kBallLayer, collide);
  const BodyId up = ball({0, 0}, {0, 5}, 1);
  // The gap of 4 closes at 10 units a second, so the balls meet after 0.3 s when their centres are
  // 1 apart. With the pair off they swap sides and end at y = 5 and y = -1.
  const BodyId down = ball({0, 4}, {0, -5}, 2);

  const auto contacts = run(60);

  if (collide) {
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_TRUE(joins(contacts[0], 1, 2));
    EXPECT_LT(world.position(up).y, world.position(down).y);
  } else {
    EXPECT_TRUE(contacts.empty());
    EXPECT_NEAR(world.position(up).y, 5.0f, 1e-3f);
    EXPECT_NEAR(world.position(down).y, -1.0f, 1e-3f);
    EXPECT_EQ(world.velocity(up), glm::vec2(0, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, BallPairTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PairOn" : "PairOff"; });

TEST_F(PhysicsTest, ContactsFollowTheNewPoseOfAFixedBody) {
  const BodyId resting = ball({0, 0}, {0, 0}, kBall);
  const BodyId p = post({10, 0}, 0.5f, kPost);
  EXPECT_TRUE(run(60).empty()) << "long enough for resting bodies to fall asleep";

  // Puts the post 0.8 from the resting ball, an overlap of 0.2. The next step must report it even
  // though the ball has been still for a second.
  world.setPose(p, {0, 0.8f}, 1.25f);
  EXPECT_EQ(world.position(p), glm::vec2(0, 0.8f));
  EXPECT_FLOAT_EQ(world.angle(p), 1.25f);
  world.step(kStep);
  ASSERT_EQ(world.contacts().size(), 1u);
  EXPECT_TRUE(joins(world.contacts()[0], kBall, kPost));

  // A ball heading for the old place flies through it.
  const BodyId late = ball({10, -3}, {0, 10}, 3);
  // From y = -3 the late ball reaches about 7 in this second, passing y = 0 where the post used to
  // stand.
  const auto later = run(60);
  for (const Contact& c : later) EXPECT_FALSE(c.userA == 3 || c.userB == 3);
  EXPECT_GT(world.position(late).y, 5.0f);
  EXPECT_LT(world.position(resting).y, 0.0f) << "the fixed body shoves the ball, not the other way";
  EXPECT_EQ(world.position(p), glm::vec2(0, 0.8f));
}

// The two pairs are alike and 5 units apart, so both begin to touch in the same step and the list
// holds two contacts. Destroying the bodies of the first must not disturb the walk on to the
// second.
TEST_F(PhysicsTest, DestroyingBodiesWhileWalkingContactsIsSafe) {
  ball({0, 0}, {0, 10}, kBall);
  post({0, 1.5f}, 0.5f, kPost);
  ball({5, 0}, {0, 10}, kBall + 1);
  post({5, 1.5f}, 0.5f, kPost + 1);

  std::vector<Contact> handled;
  for (int i = 0; i < 30 && handled.empty(); ++i) {
    world.step(kStep);
    for (const Contact& c : world.contacts()) {
      // Kept as a copy, because the ids are checked after the bodies are gone.
      handled.push_back(c);
      world.destroyBody(c.a);
      world.destroyBody(c.b);
    }
  }
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(world.bodyCount(), 0u);
  for (const Contact& c : handled) EXPECT_FALSE(world.alive(c.a) || world.alive(c.b));
  EXPECT_TRUE(run(5).empty());
}

// Speeds above Box2D's cap (2 units a step) are clamped, so the high impulse still checks the sweep.
struct FastShot {
  std::string name;
  BodyType target;
  bool continuous;
  bool touches;
};

class FastShotTest : public PhysicsTest, public ::testing::WithParamInterface<FastShot> {};

// At the cap of 2 units a step the ball stands at y = 2, 4 and 6, while it touches the target at 5
// only within 0.2. Checking positions after each step would miss it, so a contact shows that the
// path between them was swept.
TEST_P(FastShotTest, SweepDecidesWhetherAFastBallTunnels) {
  const FastShot& s = GetParam();
  BodyDef shot;
  shot.radius = 0.1f;
  shot.continuous = s.continuous;
  shot.layer = kBallLayer;
  shot.userData = kBall;
  const BodyId b = world.createBody(shot);

  BodyDef target;
  target.type = s.target;
  target.position = {0, 5};
  target.radius = 0.1f;
  target.userData = kPost;
  const BodyId t = world.createBody(target);

  world.applyImpulse(b, {0, 500});
  const auto contacts = run(30);

  EXPECT_EQ(contacts.size(), s.touches ? 1u : 0u);
  // A ball that did not tunnel is still behind what it hit.
  EXPECT_EQ(world.position(b).y < world.position(t).y, s.touches);
}

// The last two cases differ only in the continuous flag, so the flag alone decides between a hit
// and a tunnel.
INSTANTIATE_TEST_SUITE_P(Physics, FastShotTest,
                         ::testing::Values(FastShot{"IntoFixedCircle", BodyType::Fixed, true, true},
                                           FastShot{"IntoRestingBall", BodyType::Dynamic, true, true},
                                           FastShot{"IntoRestingBallWithoutSweep", BodyType::Dynamic,
                                                    false, false}),
                         [](const auto& info) { return info.param.name; });

// Each play builds its own World, so nothing carries over from the first run to the second.
TEST(PhysicsOrder, SameSetupGivesSameContactOrder) {
  auto play = [] {
    World world;
    std::vector<BodyId> balls;
    for (int i = 0; i < 6; ++i) {
      BodyDef def;
      def.position = {static_cast<float>(i) * 2.0f, 0};
      def.layer = kBallLayer;
      def.userData = 100u + static_cast<unsigned>(i);
      balls.push_back(world.createBody(def));
      world.applyImpulse(balls.back(), {0, 8});
    }
    // Posts are made from right to left, against the order of the balls. All six pairs have the
    // same distance and speed, so their contacts begin together and their order is up to the
    // world. No particular order is demanded, only the same one twice.
    for (int i = 5; i >= 0; --i) {
      BodyDef def;
      def.type = BodyType::Fixed;
      def.position = {static_cast<float>(i) * 2.0f, 2.0f};
      def.userData = 200u + static_cast<unsigned>(i);
      world.createBody(def);
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> order;
    for (int step = 0; step < 60; ++step) {
      world.step(kStep);
      for (const Contact& c : world.contacts()) order.emplace_back(c.userA, c.userB);
    }
    return order;
  };
  const auto first = play();
  EXPECT_EQ(first.size(), 6u);
  EXPECT_EQ(first, play());
}

}  // namespace
}  // namespace vt::physics::testing
