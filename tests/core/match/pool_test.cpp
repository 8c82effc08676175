// Pools: what comes back, what is reused by model name, what is discarded, and effect lifetimes.
#include "economy/skins/skin_manager.hpp"
#include "match_test_support.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/render_components.hpp"

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <set>

namespace vt::test {
namespace {

using Handles = std::vector<std::weak_ptr<GameObject>>;

// Checks which objects the match takes back, hands out again, copies or destroys. The tests
// remember objects by weak handles before a set-up or a shot and afterwards ask whether the
// objects now in the field are among them. Holders are looked up by name through recover(), and
// their child counts tell how many spares are waiting. Destruction takes effect with a frame, so a
// test runs one before it looks at handles or counts.
class PoolTest : public MatchTest {
 protected:
  // Weak handles keep nothing alive, so they expire with their objects and do not hold up a
  // destruction under test.
  Handles handlesOf(const std::string& tag) {
    Handles out;
    for (GameObject* o : tagged(tag)) out.push_back(o->handle());
    return out;
  }

  static bool among(const GameObject* o, const Handles& handles) {
    for (const auto& h : handles) {
      // Going through lock() matters: a new object may get the address of a destroyed one, and a
      // bare pointer would then report it as reused.
      if (auto alive = h.lock(); alive.get() == o) return true;
    }
    return false;
  }

  void setSkinLevel(int level) {
    SkinManager& skins = *SkinManager::Instance;
    // The skin manager works from values it has read, so the stored level counts once
    // GetPlayerData() has run again.
    world->store().setInt(skins.SkinInUse()->skinID + "_Level", level);
    skins.GetPlayerData();
  }

  GameObject& pool(const char* name) { return *world->recover().holder(name); }
};

TEST_F(PoolTest, DefendersAreReusedByModelNameAndMadeNewOtherwise) {
  startLive(4);  // five defenders, all in the first model of a level-1 skin
  const Handles first = handlesOf("Defender");
  ASSERT_EQ(first.size(), 5u);
  world->StartLevel(4);
  for (GameObject* d : tagged("Defender")) EXPECT_TRUE(among(d, first)) << "same model: reused";
  EXPECT_EQ(pool("DefenderPool").childCount(), 0u);

  // At skin level 3 defenders draw from three models, while the five spares all wear model01.
  setSkinLevel(3);
  world->StartLevel(4);
  const std::string model01 = SkinManager::Instance->SkinInUse()->model01;
  std::size_t reused = 0;
  for (GameObject* d : tagged("Defender")) {
    // Holds in both directions: a model01 defender must be an old one, and any other must be new.
    // Five spares are enough even if all five draws give model01.
    EXPECT_EQ(d->name() == model01, among(d, first)) << d->name();
    reused += among(d, first) ? 1 : 0;
  }
  // If two defenders draw model01, two spares are used and 5 - 2 = 3 stay in the pool.
  EXPECT_EQ(pool("DefenderPool").childCount(), 5u - reused) << "unused spares wait in the pool";
  for (const auto& spare : pool("DefenderPool").children()) {
    EXPECT_EQ(spare->name(), model01);
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_FALSE(spare->getComponent<CircleCollider2D>()->enabled);
  }
}

TEST_F(PoolTest, ADefenderKnockedOutIsDestroyedAndMadeAnewNextTime) {
  startLive(2);
  const Handles before = handlesOf("Defender");
  gm().isSuperBall = true;
  // One of the two angles brings the opposite pair onto the lane; the loop stops at the first that
  // does.
  for (float angle : {0.f, 90.f}) {
    placeRing(angle);
    if (defendersOnLane() > 0) break;
  }
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  world->RunFrames(1);
  std::size_t gone = 0;
  for (const auto& h : before) gone += h.expired() ? 1 : 0;
  // The ball meets the nearer defender; the one behind the centre survives and is the one reused
  // below.
  EXPECT_EQ(gone, 1u);
  world->StartLevel(2);
  std::size_t old = 0;
  for (GameObject* d : tagged("Defender")) old += among(d, before) ? 1 : 0;
  EXPECT_EQ(tagged("Defender").size(), 2u);
  EXPECT_EQ(old, 1u) << "one reused, one new";
}

TEST_F(PoolTest, ClearCharaEmptiesTheCharacterPoolsSoTheNextSetUpBuildsAnew) {
  startLive(10);  // defenders and a keeper
  const Handles defenders = handlesOf("Defender");
  const Handles keepers = handlesOf("GoalKeeper");
  // Level 1 has neither defenders nor keeper, so its set-up sends all the characters to their
  // pools, where ClearChara() can reach them.
  world->StartLevel(1);
  EXPECT_EQ(pool("DefenderPool").childCount(), defenders.size());
  EXPECT_EQ(pool("KeeperPool").childCount(), 1u);
  world->recover().ClearChara();
  world->RunFrames(1);
  EXPECT_EQ(pool("DefenderPool").childCount(), 0u);
  EXPECT_EQ(pool("KeeperPool").childCount(), 0u);
  world->StartLevel(10);
  for (GameObject* d : tagged("Defender")) EXPECT_FALSE(among(d, defenders));
  for (GameObject* k : tagged("GoalKeeper")) EXPECT_FALSE(among(k, keepers));
}

TEST_F(PoolTest, SetInPoolSortsByTag) {
  struct Case {
    const char* tag;
    const char* holder;  // nullptr: stays where it was
    bool destroyed;
  };
  // Covers the four pooled tags, one that is destroyed and one that is switched off in place.
  const Case cases[] = {{"PS", "PSPool", false},          {"GoalKeeper", "KeeperPool", false},
                        {"Defender", "DefenderPool", false}, {"Ball", "BallPool", false},
                        {"Dot", nullptr, true},             {"Chara", nullptr, false}};
  GameObject& elsewhere = scene().createObject("Elsewhere");
  for (const Case& c : cases) {
    GameObject& o = scene().createObject(std::string("Object ") + c.tag, &elsewhere);
    o.setTag(c.tag);
    // The pose is far from the default, so that each reset shows.
    o.setPosition({3, 4, 5});
    o.setEulerAngles({0, 0, 40});
    auto& collider = o.addComponent<CircleCollider2D>();
    GameObject& child = scene().createObject("child", &o);
    child.setPosition({1, 1, 1});
    const auto handle = o.handle();
    world->recover().SetInPool(o);
    world->RunFrames(1);
    if (c.destroyed) {
      EXPECT_TRUE(handle.expired()) << c.tag;
      continue;
    }
    ASSERT_FALSE(handle.expired()) << c.tag;
    EXPECT_FALSE(o.activeSelf()) << c.tag;
    EXPECT_EQ(o.position(), glm::vec3(0.f)) << c.tag;
    // A quaternion and its negative are the same turn, so the absolute value of the dot product
    // must be 1.
    EXPECT_NEAR(std::abs(glm::dot(o.rotation(), glm::quat(1, 0, 0, 0))), 1.f, 1e-6f) << c.tag;
    EXPECT_EQ(o.parent(), c.holder ? &pool(c.holder) : &elsewhere) << c.tag;
    const bool character = std::string(c.tag) == "Defender" || std::string(c.tag) == "GoalKeeper";
    // Characters go to sleep with their collider off; a ball or effect keeps the setting it had.
    EXPECT_EQ(collider.enabled, !character) << c.tag;
    const bool effect = std::string(c.tag) == "PS";
    // With the parent back at the origin, a child that was reset sits there too, while any other
    // keeps its offset.
    EXPECT_EQ(glm::length(child.position()) < 1e-5f, effect) << c.tag << ": only effects reset their children";
  }
}

TEST_F(PoolTest, TwoGoalEffectsInOneFrameTakeTheSpareThenMakeACopy) {
  startLive(1);
  GameObject& spare = gm().GetHitGoalPSFromPool();
  // Leaves exactly one spare, so the first request below can be served from the pool and the
  // second cannot.
  world->recover().SetInPool(spare);
  ASSERT_EQ(spare.parent(), &pool("PSPool"));
  DotManager& ball = *gm().BallsList.front().get();
  gm().PlayHitGoalPS(ball);
  gm().PlayHitGoalPS(ball);
  ASSERT_EQ(gm().PSsParent->childCount(), 2u);
  EXPECT_EQ(gm().PSsParent->child(0), &spare);
  EXPECT_NE(gm().PSsParent->child(1), &spare);
  for (const auto& effect : gm().PSsParent->children()) {
    EXPECT_EQ(effect->name(), "HitGoalPS");
    EXPECT_TRUE(effect->activeSelf());
    for (const auto& child : effect->children()) EXPECT_TRUE(child->getComponent<ParticleEmitter>()->isEmitting());
  }
}

TEST_F(PoolTest, ParticleLifetimeReturnsAfterEveryUseTimerOnlyAfterTheFirst) {
  startLive(1);
  DotManager& ball = *gm().BallsList.front().get();
  for (int use = 0; use < 2; ++use) {
    gm().PlayHitGoalPS(ball);
    world->RunSeconds(1.5);  // longer than any particle of the goal effect lives
    EXPECT_EQ(gm().PSsParent->childCount(), 0u) << "goal effect, use " << use;
    EXPECT_EQ(pool("PSPool").findChild("HitGoalPS") != nullptr, true);
  }

  gm().PlayHitPlayerPS(ball);
  world->RunSeconds(1.3);  // past its waitingTime of 1.2 s
  GameObject* hit = pool("PSPool").findChild("HitPlayerPS");
  ASSERT_NE(hit, nullptr) << "back after the first use";
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_FALSE(hit->getComponent<ParticleEmitter>()->isEmitting());
  gm().PlayHitPlayerPS(ball);
  world->RunSeconds(3.0);
  EXPECT_EQ(hit->parent(), gm().PSsParent) << "after that it stays where it was played";
  EXPECT_FALSE(hit->activeSelf()) << "and rests once its particles are gone";
  gm().PlayHitPlayerPS(ball);
  EXPECT_EQ(gm().PSsParent->childCount(), 2u) << "so the next request makes a copy";

  // However many hits a long session has, only the effects still showing particles are updated.
  world->RunSeconds(1.5);
  const std::size_t updated = world->scene().active<ParticleEmitter>().size();
  for (int use = 0; use < 20; ++use) {
    gm().PlayHitPlayerPS(ball);
    world->RunSeconds(1.5);
  }
  EXPECT_EQ(world->scene().active<ParticleEmitter>().size(), updated);
}

}  // namespace
}  // namespace vt::test
