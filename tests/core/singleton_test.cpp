/*
 * Checks how a singleton's accessor settles on its instance: it takes a component already in the
 * current scene, or else makes a named object that is kept across scenes. Destroying the instance
 * marks its class as quitting, and from then on the accessor returns null until the class is
 * reset. Instance and mark are static per class, so every test starts by resetting them.
 */
#include "core/singleton.hpp"

#include "core/current_scene.hpp"
#include "core/keep_across_scenes.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace vt::singleton_test {

// Two classes, so a test can show that one being marked as quitting leaves the other usable.
class Probe : public Singleton<Probe> {};
class Other : public Singleton<Other> {};

// Reaches its own accessor while it is being made, as a manager's awake may.
class SelfCaller : public Singleton<SelfCaller> {
 public:
  SelfCaller* seenInAwake = nullptr;
  void awake() override { seenInAwake = Instance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::ResetForTests();
    Other::ResetForTests();
    SelfCaller::ResetForTests();
    scene = std::make_unique<Scene>();
    CurrentScene::set(scene.get());
  }
  void TearDown() override {
    scene.reset();
    CurrentScene::set(nullptr);
  }
  std::size_t objectsNamed(const std::string& name) const {
    std::size_t n = 0;
    // Counts root objects only; children are not searched.
    for (const auto& root : scene->roots()) n += root->name() == name ? 1 : 0;
    return n;
  }

  std::unique_ptr<Scene> scene;
};

TEST_F(SingletonTest, FindsTheInstanceAlreadyInTheScene) {
  GameObject& holder = scene->createObject("Managers");
  Probe& placed = holder.addComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), &placed);
  EXPECT_EQ(Probe::_instance, &placed);
  EXPECT_EQ(Probe::Instance(), &placed);
  // Still only the holder, so the accessor made no object of its own.
  EXPECT_EQ(scene->roots().size(), 1u);
}

TEST_F(SingletonTest, MakesANamedObjectThatSurvivesSceneLoadsWhenThereIsNone) {
  Probe* made = Probe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) vt::singleton_test::Probe");
  EXPECT_TRUE(IsKeptAcrossScenes(made->gameObject()));
  EXPECT_EQ(Probe::Instance(), made);
  EXPECT_EQ(objectsNamed("(singleton) vt::singleton_test::Probe"), 1u);
}

TEST_F(SingletonTest, AnInstanceReachingItsAccessorWhileMadeIsTheOneReturned) {
  SelfCaller* made = SelfCaller::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->seenInAwake, made);
  // A nested call that missed the instance being made would have added a second object.
  EXPECT_EQ(scene->roots().size(), 1u);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedEveryAccessReturnsNothing) {
  Probe* made = Probe::Instance();
  Other* other = Other::Instance();
  scene->destroy(made->gameObject());
  scene->runFrame(1.0 / 60);
  EXPECT_TRUE(Probe::applicationIsQuitting);
  EXPECT_EQ(Probe::_instance, nullptr);
  scene->createObject("Late").addComponent<Probe>();
  // The mark is checked ahead of the scene: a live Probe is there on the late object, yet the
  // accessor returns null.
  EXPECT_EQ(Probe::Instance(), nullptr);
  // The mark belongs to the class: other singletons carry on.
  EXPECT_FALSE(Other::applicationIsQuitting);
  EXPECT_EQ(Other::Instance(), other);

  Probe::ResetForTests();
  ASSERT_NE(Probe::Instance(), nullptr);
  // Once the mark is cleared, the accessor finds that waiting component instead of making a new
  // object.
  EXPECT_EQ(Probe::Instance()->gameObject().name(), "Late");
}

TEST_F(SingletonTest, DestroyingAnotherCopyLeavesTheInstanceAlone) {
  Probe* made = Probe::Instance();
  GameObject& copy = scene->createObject("Copy");
  copy.addComponent<Probe>();
  scene->destroy(copy);
  scene->runFrame(1.0 / 60);
  // Only the destruction of the instance itself may set the mark; a duplicate going away must not
  // shut the class down.
  EXPECT_FALSE(Probe::applicationIsQuitting);
  EXPECT_EQ(Probe::Instance(), made);
}

TEST_F(SingletonTest, WithoutARunningSceneThereIsNoInstance) {
  CurrentScene::set(nullptr);
  log::Capture capture;
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_TRUE(capture.contains("no running scene"));
  // A missing scene is not the end of the class, so the accessor can work again once a scene is
  // set.
  EXPECT_FALSE(Probe::applicationIsQuitting);
}

TEST(ReadableTypeName, NamesTheClassAsWrittenInCode) {
  EXPECT_EQ(ReadableTypeName(typeid(Scene)), "vt::Scene");
  EXPECT_EQ(ReadableTypeName(typeid(Probe)), "vt::singleton_test::Probe");
}

}  // namespace vt::singleton_test
