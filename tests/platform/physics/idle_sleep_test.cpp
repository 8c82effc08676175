// Idle bodies sleep: which ones, when they wake, and that no step comes out any different from
// Box2D with every body awake.
#include "physics_test_support.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vt::physics::testing {
namespace {

// Checks when the world lets a body sleep and proves that sleeping never shows in the results. The
// first tests put single bodies to rest and read their awake state, then wake them and look at the
// very next step. The later ones drive the same scene through our world and through a plain Box2D
// world where sleeping is off, giving both the same calls in the same order, and compare them
// after each step bit for bit. Both sides number their bodies by order of making, so one index
// means the same body in each.
struct Idle {
  std::string name;
  std::function<BodyId(World&)> make;
  bool sleeps;
};

class IdleTest : public PhysicsTest, public ::testing::WithParamInterface<Idle> {};

// Six steps are far fewer than the half second Box2D itself waits before it lets a body sleep, so
// a body asleep here was put to sleep by our world's own rule.
TEST_P(IdleTest, SleepsAfterOneStepAtRestOnlyWhenItCanNeitherTouchNorMove) {
  const BodyId id = GetParam().make(world);
  const glm::vec2 start = world.position(id);
  run(1);
  EXPECT_TRUE(world.awake(id)) << "a body first rests one step awake";
  run(5);
  EXPECT_EQ(world.awake(id), !GetParam().sleeps);
  if (GetParam().sleeps) {
    EXPECT_EQ(world.position(id), start);
  }
}

BodyDef defAt(glm::vec2 at, BodyType type = BodyType::Dynamic) {
  BodyDef def;
  def.position = at;
  def.type = type;
  return def;
}

// A resting dynamic ball with its collider on stays awake, since it can still be touched and
// pushed. A fixed body sleeps while alone, but not while a ball touches it.
INSTANTIATE_TEST_SUITE_P(
    Physics, IdleTest,
    ::testing::Values(
        Idle{"FixedAlone", [](World& w) { return w.createBody(defAt({0, 0}, BodyType::Fixed)); }, true},
        Idle{"ColliderOffAtRest",
             [](World& w) {
               BodyDef def = defAt({0, 0});
               def.colliderEnabled = false;
               return w.createBody(def);
             },
             true},
        Idle{"ColliderOffMoving",
             [](World& w) {
               BodyDef def = defAt({0, 0});
               def.colliderEnabled = false;
               const BodyId id = w.createBody(def);
               // Without a collider it can touch nothing, but sleep would freeze its motion, so
               // the speed alone must keep it awake.
               w.setVelocity(id, {0, 1});
               return id;
             },
             false},
        Idle{"DynamicAtRest", [](World& w) { return w.createBody(defAt({0, 0})); }, false},
        Idle{"FixedTouchingABall",
             [](World& w) {
               w.createBody(defAt({0, 0.9f}));
               return w.createBody(defAt({0, 0}, BodyType::Fixed));
             },
             false}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, ASleepingBodyWakesToMoveOrTouchInTheVeryStep) {
  BodyDef def;
  def.colliderEnabled = false;
  const BodyId sleeper = world.createBody(def);
  const BodyId p = post({0, 0.8f}, 0.5f, 9);
  run(3);
  ASSERT_FALSE(world.awake(sleeper));
  ASSERT_FALSE(world.awake(p));

  // The sleeper already overlaps the sleeping post, so switching it on must wake it in time for
  // the next step to report the contact.
  world.setColliderEnabled(sleeper, true);
  const auto contacts = run(1);
  EXPECT_TRUE(world.awake(sleeper));
  ASSERT_EQ(contacts.size(), 1u) << "switched on over the post, it touches at once";

  world.setColliderEnabled(sleeper, false);
  // The contact may have given the sleeper some speed, and a moving body does not sleep, so it is
  // stopped and moved clear of the post first.
  world.setVelocity(sleeper, {0, 0});
  world.setPose(sleeper, {5, 0}, 0);
  run(3);
  ASSERT_FALSE(world.awake(sleeper));
  world.setVelocity(sleeper, {0, 6});
  run(10);
  // Ten steps at speed 6 make exactly 1 unit. Losing a single step to waking up would leave it at
  // 0.9.
  EXPECT_NEAR(world.position(sleeper).y, 1.f, 1e-4f);
}

// The same scene in our world and in a bare Box2D world that keeps every body awake: posts
// teleported around a ring, balls shot through it, switched off when they hit and parked at
// rest. Every position, velocity and begin-contact must agree to the bit.
class Reference : public b2ContactFilter, public b2ContactListener {
 public:
  Reference() {
    world_.SetAllowSleeping(false);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
  }

  // Shape, damping-free motion and material have to match what our world gives a circle, or the
  // bitwise comparison fails for reasons other than sleep. Fixed bodies are kinematic here and
  // rotation is locked.
  void add(const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = def.type == BodyType::Fixed ? b2_kinematicBody : b2_dynamicBody;
    bodyDef.position.Set(def.position.x, def.position.y);
    bodyDef.fixedRotation = true;
    b2Body* body = world_.CreateBody(&bodyDef);
    // Read before the push_back, so the size is the index this body is about to get.
    body->GetUserData().pointer = bodies_.size();
    b2CircleShape circle;
    circle.m_radius = def.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = def.density;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    body->CreateFixture(&fixture);
    bodies_.push_back(body);
    on_.push_back(def.colliderEnabled);
  }

  b2Body& body(std::size_t i) { return *bodies_[i]; }

  // Refilter makes Box2D judge existing contacts and nearby pairs again. Setting the unchanged
  // transform makes it look for new pairs at the start of the next step; without it a ball
  // switched on over a post could touch one step late.
  void setOn(std::size_t i, bool on) {
    on_[i] = on;
    bodies_[i]->GetFixtureList()->Refilter();
    bodies_[i]->SetTransform(bodies_[i]->GetPosition(), bodies_[i]->GetAngle());
  }

  std::vector<std::pair<std::size_t, std::size_t>> step() {
    // Cleared first, so the result holds only the contacts that began in this step.
    contacts_.clear();
    world_.Step(kStep, 8, 3);
    return contacts_;
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return on_[indexOf(a)] && on_[indexOf(b)]; }
  void BeginContact(b2Contact* contact) override {
    contacts_.emplace_back(indexOf(contact->GetFixtureA()), indexOf(contact->GetFixtureB()));
  }

 private:
  static std::size_t indexOf(b2Fixture* f) { return f->GetBody()->GetUserData().pointer; }

  std::vector<std::pair<std::size_t, std::size_t>> contacts_;
  std::vector<b2Body*> bodies_;
  std::vector<bool> on_;
  b2World world_{b2Vec2(0.0f, 0.0f)};  // last: goes before the callbacks it calls
};

// Stricter than ==, which takes 0.0 and -0.0 for equal.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PhysicsTest, SleepingChangesNoStepFromBox2DWithEveryBodyAwake) {
  Reference reference;
  std::vector<BodyId> ids;
  auto add = [&](const BodyDef& def) {
    BodyDef tagged = def;
    // The same index that Reference stores in its body, so the contact pairs of both worlds can be
    // compared directly.
    tagged.userData = ids.size();
    ids.push_back(world.createBody(tagged));
    reference.add(def);
  };
  constexpr int kPosts = 6;
  constexpr int kBalls = 8;
  // All posts start at the centre and are moved out to the ring before the first step runs.
  for (int i = 0; i < kPosts; ++i) add(defAt({0, 0}, BodyType::Fixed));
  for (int i = 0; i < kBalls; ++i) {
    BodyDef def = defAt({-6.f + 1.5f * static_cast<float>(i), -6.f});
    def.radius = 0.35f;
    def.colliderEnabled = false;
    add(def);
  }
  auto both = [&](std::size_t i, const std::function<void(b2Body&)>& raw, const std::function<void(BodyId)>& ours) {
    raw(reference.body(i));
    ours(ids[i]);
  };

  std::size_t contacts = 0;
  for (int step = 0; step < 600; ++step) {
    // Over 600 steps the ring turns by about 7.8 radians, a little more than one full turn.
    const float turn = 0.013f * static_cast<float>(step);
    for (int i = 0; i < kPosts; ++i) {
      const float a = turn + static_cast<float>(i) * 6.2831853f / kPosts;
      // Computed once and handed to both worlds, so a rounding difference cannot creep in here.
      const b2Vec2 at(2.5f * std::cos(a), 2.5f * std::sin(a));
      both(i, [&](b2Body& b) { b.SetTransform(at, a); }, [&](BodyId id) { world.setPose(id, {at.x, at.y}, a); });
    }
    // Every 40 steps the next ball is shot upwards through the ring.
    if (step % 40 == 0) {
      // Balls take turns: step 0 shoots body 6, step 40 body 7, and step 320 comes back to body 6.
      // Crossing from y = -6 to 6 at speed 9 takes about 80 steps, so a ball is parked long before
      // its next turn.
      const std::size_t ball = kPosts + static_cast<std::size_t>(step / 40) % kBalls;
      const float x = 0.4f * static_cast<float>(step % 7) - 1.2f;
      both(ball, [&](b2Body& b) { b.SetTransform(b2Vec2(x, -6.f), 0.f); }, [&](BodyId id) { world.setPose(id, {x, -6.f}, 0.f); });
      reference.setOn(ball, true);
      world.setColliderEnabled(ids[ball], true);
      both(ball, [](b2Body& b) { b.SetLinearVelocity(b2Vec2(0.f, 9.f)); }, [&](BodyId id) { world.setVelocity(id, {0, 9}); });
    }

    const auto expected = reference.step();
    world.step(kStep);
    std::vector<std::pair<std::size_t, std::size_t>> got;
    for (const Contact& c : world.contacts()) got.emplace_back(c.userA, c.userB);
    // Compares the order of the contacts too, and which body stands first in each.
    ASSERT_EQ(got, expected) << "step " << step;
    contacts += got.size();

    // A ball that touched or left the field stops, switched off, where it is.
    for (std::size_t i = kPosts; i < ids.size(); ++i) {
      const bool hit = std::any_of(got.begin(), got.end(), [i](auto p) { return p.first == i || p.second == i; });
      if (hit || world.position(ids[i]).y > 6.f) {
        // Stopped and switched off, the ball meets the conditions for sleep and stays asleep until
        // it is shot again.
        both(i, [](b2Body& b) { b.SetLinearVelocity(b2Vec2(0.f, 0.f)); }, [&](BodyId id) { world.setVelocity(id, {0, 0}); });
        reference.setOn(i, false);
        world.setColliderEnabled(ids[i], false);
      }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const b2Vec2 p = reference.body(i).GetPosition();
      const b2Vec2 v = reference.body(i).GetLinearVelocity();
      const glm::vec2 ourP = world.position(ids[i]);
      const glm::vec2 ourV = world.velocity(ids[i]);
      ASSERT_TRUE(sameBits(ourP.x, p.x) && sameBits(ourP.y, p.y) && sameBits(ourV.x, v.x) && sameBits(ourV.y, v.y))
          << "body " << i << " at step " << step << ": (" << ourP.x << ", " << ourP.y << ") against (" << p.x
          << ", " << p.y << ")";
    }
  }
  EXPECT_GE(contacts, 4u) << "balls hit posts along the way";
  // Guards against an empty success: if nothing ever slept, the two worlds would agree without
  // proving anything. At least six of the fourteen bodies must be asleep at the end.
  int asleep = 0;
  for (const BodyId id : ids) asleep += world.awake(id) ? 0 : 1;
  EXPECT_GE(asleep, kPosts) << "the posts and the parked balls sleep through it";
}

TEST(IdleSleep, ABallWedgedBetweenTwoPostsMovesAsWithEveryBodyAwake) {
  // Box2D builds an island from its first awake body (the one made last comes first), and two
  // contacts are solved in the order the island found them.
  // In order of making: b the ball, l and r the posts left and right of its path.
  for (const std::string order : {"blr", "lrb"}) {
    SCOPED_TRACE(order);
    World world;
    Reference reference;
    std::vector<BodyId> ids;
    std::size_t ball = 0;
    for (const char body : order) {
      // The posts' inner edges lie at x = -0.05 and 0.1, a gap of 0.15 for a ball 1.2 wide. It
      // therefore presses on both posts at once, and the order in which the two contacts are
      // solved affects where it ends up.
      BodyDef def = body == 'b' ? defAt({0.05f, -2.f}) : defAt({body == 'l' ? -0.55f : 0.6f, 0.f}, BodyType::Fixed);
      def.radius = body == 'b' ? 0.6f : 0.5f;
      if (body == 'b') ball = ids.size();
      ids.push_back(world.createBody(def));
      reference.add(def);
    }
    for (int step = 0; step < 120; ++step) {
      // Pushed into a gap too narrow for it, every step.
      reference.body(ball).SetLinearVelocity(b2Vec2(0.3f, 6.f));
      // Set anew before each step, because the contacts take the speed away; this keeps the ball
      // pressed into the gap for all 120 steps.
      world.setVelocity(ids[ball], {0.3f, 6.f});
      reference.step();
      world.step(kStep);
      const b2Vec2 p = reference.body(ball).GetPosition();
      const glm::vec2 ours = world.position(ids[ball]);
      ASSERT_TRUE(sameBits(ours.x, p.x) && sameBits(ours.y, p.y)) << "step " << step;
    }
    // Unhindered, two seconds at speed 6 would have carried the ball to y = 10.
    EXPECT_LT(world.position(ids[ball]).y, 0.f) << "the posts held it";
  }
}

}  // namespace
}  // namespace vt::physics::testing
