/*
 * Checks the object tree without physics: how poses and scales combine from parent to child, when
 * component callbacks run, and what lookups can see. Each test builds its own scene, changes it
 * directly or through whole frames, and compares the result with values worked out by hand. The
 * callback tests read a journal that the recorders write to, and clear it between stages so that
 * each comparison covers one stage. Order matters there, because starts, updates and destruction
 * happen inside a frame while awake and enable do not wait for one.
 */
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

namespace vt {
namespace {

using test::Recorder;
using test::runFrames;

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance absorbs the
// rounding left by turning through sines and cosines.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesAreReportedInZeroTo360) {
  Scene scene;
  GameObject& o = scene.createObject("o");
  struct Case {
    // Whole turns are removed and negatives wrapped upwards: -400 + 720 = 320, and 765 - 720 = 45.
    float set, reported;
  } cases[] = {{30, 30}, {-30, 330}, {390, 30}, {720 + 45, 45}, {-400, 320}, {0, 0}};
  for (const auto& c : cases) {
    o.setEulerAngles({0, 0, c.set});
    EXPECT_NEAR(o.eulerAngles().z, c.reported, 1e-3f) << "set " << c.set;
  }
  o.setEulerAngles({-90, 0, 0});
  EXPECT_NEAR(o.eulerAngles().x, 270, 1e-3f);
}

TEST(Transform, ParentingKeepsWorldPoseOrLocalPose) {
  Scene scene;
  GameObject& pivot = scene.createObject("pivot");
  pivot.setPosition({1, 2, 0});
  pivot.setEulerAngles({0, 0, 90});
  GameObject& child = scene.createObject("child");
  child.setPosition({1, -3, 0});

  // With true the world position is kept and the local one is recomputed from the new parent.
  child.setParent(&pivot, true);
  expectNear(child.position(), {1, -3, 0});
  expectNear(child.localPosition(), {-5, 0, 0});  // (0,-5) seen in a frame turned by 90 degrees

  pivot.setEulerAngles({0, 0, 180});  // the child rides along
  // The local (-5, 0) turned by 180 degrees is (5, 0), and the pivot at (1, 2) brings it to (6,
  // 2).
  expectNear(child.position(), {6, 2, 0});

  GameObject& other = scene.createObject("other");
  other.setPosition({10, 0, 0});
  // With false the local position is kept instead, so the child jumps in the world: 10 - 5 = 5.
  child.setParent(&other, false);
  expectNear(child.localPosition(), {-5, 0, 0});
  expectNear(child.position(), {5, 0, 0});
  EXPECT_EQ(pivot.childCount(), 0u);
  EXPECT_EQ(other.child(0), &child);
}

TEST(Transform, ScaleAppliesToChildrenAndSurvivesReparenting) {
  Scene scene;
  GameObject& parent = scene.createObject("parent");
  parent.setLocalScale({2, 2, 2});
  GameObject& child = scene.createObject("child", &parent);
  child.setLocalPosition({1, 0, 0});
  expectNear(child.position(), {2, 0, 0});
  expectNear(child.lossyScale(), {2, 2, 2});
  // Leaving a parent of scale 2 moves that scale into the child's own, so its size and place in
  // the world do not change.
  child.setParent(nullptr, true);
  expectNear(child.localScale(), {2, 2, 2});
  expectNear(child.position(), {2, 0, 0});
}

TEST(Transform, PositionAndAngleAloneMatchTheFullWorkToTheBit) {
  // Worked out alone they must equal what the world matrix and the Euler angles give, zeros'
  // signs included, for any poses up the tree.
  std::mt19937 random(7);
  auto pickFrom = [&](std::initializer_list<float> values) {
    return *(values.begin() + std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random));
  };
  auto component = [&] {
    const float any = std::uniform_real_distribution<float>(-9.f, 9.f)(random);
    // The free value is listed three times and so comes up in 3 of 7 draws. The rest are zeros of
    // both signs and units, where signs of zero and shortcuts are most likely to differ.
    return pickFrom({any, any, any, 0.f, -0.f, 1.f, -1.f});
  };
  // Compares raw bits because == treats 0 and -0 as equal and would hide a lost sign.
  auto bits = [](glm::vec3 v) {
    std::array<std::uint32_t, 3> out{};
    std::memcpy(out.data(), &v, sizeof v);
    return out;
  };
  Scene scene;
  std::vector<GameObject*> chain;
  // Each object is the child of the one before, so a change near the root reaches up to five
  // levels below it.
  for (int i = 0; i < 6; ++i) chain.push_back(&scene.createObject("o", chain.empty() ? nullptr : chain.back()));
  for (int round = 0; round < 4000; ++round) {
    GameObject& o = *chain[std::uniform_int_distribution<std::size_t>(0, chain.size() - 1)(random)];
    o.setLocalPosition({component(), component(), component()});
    const float angle = pickFrom({component() * 40.f, 90.f, -90.f, 180.f, -180.f, 0.f});
    // One round in three turns about all three axes. The others turn about z alone, as flat
    // objects do, so both kinds get mixed along the chain.
    if (round % 3 == 0) {
      o.setLocalEulerAngles({component() * 20.f, component() * 20.f, angle});
    } else {
      o.setLocalEulerAngles({0.f, 0.f, angle});
    }
    o.setLocalScale({pickFrom({component(), 1.f}), pickFrom({component(), 1.f}), pickFrom({component(), 1.f})});
    // The whole chain is checked, not just the changed object, because every descendant's world
    // pose depends on it. Poses also stay from round to round, so the combinations keep building
    // up.
    for (GameObject* each : chain) {
      const glm::vec3 alone = each->position();
      const float angleAlone = each->eulerAngleZ();
      ASSERT_EQ(bits(alone), bits(glm::vec3(each->worldMatrix()[3]))) << "round " << round;
      const float full = each->eulerAngles().z;
      ASSERT_EQ(std::memcmp(&angleAlone, &full, sizeof full), 0) << "round " << round;
    }
  }
}

TEST(Lifecycle, CallbacksRunInTheirOrderAndDestroyWaitsForTheFrameEnd) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& parent = scene.createObject("parent");
  GameObject& child = scene.createObject("child", &parent);
  child.addComponent<Recorder>(journal, "c");
  // Awake and enable run inside addComponent on an active object; start waits for the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"c awake", "c enable"}));

  journal.clear();
  runFrames(scene, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"c start", "c update", "c update"}));

  journal.clear();
  parent.setActive(false);
  runFrames(scene, 1);
  parent.setActive(true);
  // The frame run while the parent was off left no update, and switching back on does not bring a
  // second start.
  EXPECT_EQ(journal, (std::vector<std::string>{"c disable", "c enable"}));

  journal.clear();
  std::weak_ptr<GameObject> handle = child.handle();
  scene.destroy(parent);
  EXPECT_FALSE(handle.expired()) << "destroy is deferred to the end of the frame";
  runFrames(scene, 1);
  EXPECT_TRUE(handle.expired());
  // A doomed object still gets its update in the frame that ends with its destruction.
  EXPECT_EQ(journal, (std::vector<std::string>{"c update", "c disable", "c destroy"}));
}

TEST(Lifecycle, TemplatesFinishBuildingBeforeCallbacksRun) {
  Scene scene;
  std::vector<std::string> journal;
  std::string seenName;
  struct NameReader : Component {
    std::string* out;
    explicit NameReader(std::string* o) : out(o) {}
    void onEnable() override { *out = gameObject().getComponent<Recorder>() ? "complete" : "partial"; }
  };
  scene.registerTemplate({"Thing", [&](GameObject& o) {
                            // Added before the recorder on purpose: if onEnable ran at once, it
                            // would not find the recorder yet and would note "partial".
                            o.addComponent<NameReader>(&seenName);
                            o.addComponent<Recorder>(journal, "t");
                          }});
  GameObject& made = scene.instantiate(*scene.findTemplate("Thing"));
  EXPECT_EQ(made.name(), "Thing");
  EXPECT_EQ(seenName, "complete");
  EXPECT_EQ(journal, (std::vector<std::string>{"t awake", "t enable"}));
  EXPECT_EQ(scene.findTemplate("Nothing"), nullptr);
}

TEST(Lookup, FindsOnlyActiveObjectsByNameTagAndType) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& a = scene.createObject("A");
  a.setTag("Ball");
  GameObject& b = scene.createObject("B", &a);
  b.setTag("Ball");
  b.addComponent<Recorder>(journal, "b");
  EXPECT_EQ(scene.find("B"), &b);
  EXPECT_EQ(scene.findWithTag("Ball").size(), 2u);
  EXPECT_NE(scene.findObjectOfType<Recorder>(), nullptr);

  // B's own flag stays on; it drops out of the lookups because its parent is off. findChild on the
  // parent still reaches it.
  a.setActive(false);
  EXPECT_EQ(scene.find("B"), nullptr);
  EXPECT_TRUE(scene.findWithTag("Ball").empty());
  EXPECT_EQ(scene.findObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(scene.findObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(a.findChild("B"), &b);
}

}  // namespace
}  // namespace vt
