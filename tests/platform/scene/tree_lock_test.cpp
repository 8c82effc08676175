// The tree holds still while the scene walks it for onEnable, onDisable and onDestroy: what a
// callback changes then is applied once the walk is over, or refused with what to do instead.
#include "platform/base/log.hpp"
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {
namespace {

using test::Recorder;
using test::runFrames;

/// Runs the given actions from its callbacks.
struct Hook : Component {
  // A test sets just the callbacks it needs. The empty ones have to be skipped, since calling an
  // empty std::function throws std::bad_function_call.
  std::function<void()> enable, disable, destroyed;
  void onEnable() override {
    if (enable) enable();
  }
  void onDisable() override {
    if (disable) disable();
  }
  void onDestroy() override {
    if (destroyed) destroyed();
  }
};

TEST(TreeLock, SetActiveDuringAWalkIsAppliedOnceItIsOver) {
  struct Case {
    std::string name;
    std::vector<bool> calls;  // what the parent's onEnable asks of the child, in order
    bool childActive;
    std::vector<std::string> journal;
  } cases[] = {
      {"off", {false}, false, {"hook", "child enable", "child disable"}},
      {"off then on", {false, true}, true, {"hook", "child enable", "child disable", "child enable"}},
      {"on while on", {true}, true, {"hook", "child enable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    std::vector<std::string> journal;
    GameObject& parent = scene.createObject("parent");
    GameObject& child = scene.createObject("child", &parent);
    // The parent is off while the components are added, so the walk under test is the one started
    // by setActive(true) below, when the hook is already in place.
    parent.setActive(false);
    Hook& hook = parent.addComponent<Hook>();
    child.addComponent<Recorder>(journal, "child");
    hook.enable = [&] {
      // The calls are applied in order, not merged into the last one: {false, true} leaves the
      // child active as it began, yet the journal gets a disable and an enable after the walk's
      // own enable. {true} adds nothing, as the child is already active.
      for (bool on : c.calls) child.setActive(on);
      EXPECT_TRUE(scene.walking());
      EXPECT_TRUE(child.activeSelf()) << "nothing changes while the walk runs";
      journal.push_back("hook");
    };
    // Drops whatever setting up wrote, so the expected lists begin with the walk.
    journal.clear();
    parent.setActive(true);
    EXPECT_FALSE(scene.walking());
    EXPECT_EQ(child.activeSelf(), c.childActive);
    EXPECT_EQ(journal, c.journal) << "the child is enabled by the walk before the change reaches it";
  }
}

TEST(TreeLock, ComponentsAndObjectsAddedDuringAWalkAreThereAtOnceAndWakeAfterIt) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& squad = scene.createObject("squad");
  squad.setActive(false);
  // The hook goes in ahead of the "old" recorder and runs before it. The walk therefore still has
  // "old" to reach after the lists have grown, and "old enable" shows that it did not lose its
  // place.
  Hook& hook = squad.addComponent<Hook>();
  squad.addComponent<Recorder>(journal, "old");
  scene.registerTemplate({"Cone", [&](GameObject& o) { o.addComponent<Recorder>(journal, "cone"); }});
  GameObject* made = nullptr;
  hook.enable = [&] {
    // Enough to move the component and child lists the walk is going through.
    for (int i = 0; i < 20; ++i) squad.addComponent<Recorder>(journal, "new" + std::to_string(i));
    for (int i = 0; i < 20; ++i) scene.createObject("extra", &squad);
    // The returned object can be used at once: its parent is set and it takes a position, though
    // its recorder has not woken yet.
    made = &scene.instantiate(*scene.findTemplate("Cone"), &squad);
    made->setPosition({1, 2, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{})) << "nothing added wakes during the walk";
  };
  journal.clear();
  squad.setActive(true);

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), &squad);
  // Twenty "extra" objects and the one made from the template.
  EXPECT_EQ(squad.childCount(), 21u);
  std::vector<std::string> expected{"old enable"};
  // Waking takes two passes in the order of adding: first every awake, then every enable. So "new0
  // enable" comes after "cone awake", not straight after "new0 awake".
  for (int i = 0; i < 20; ++i) expected.push_back("new" + std::to_string(i) + " awake");
  expected.push_back("cone awake");
  for (int i = 0; i < 20; ++i) expected.push_back("new" + std::to_string(i) + " enable");
  expected.push_back("cone enable");
  EXPECT_EQ(journal, expected) << "the walk finishes, then what was added wakes, each once";
}

TEST(TreeLock, SetParentDuringAWalkIsRefusedWithWhatToDoInstead) {
  Scene scene;
  GameObject& leaving = scene.createObject("leaving");
  GameObject& ball = scene.createObject("ball");
  GameObject& pool = scene.createObject("pool");
  Hook& hook = leaving.addComponent<Hook>();
  log::Capture log;
  hook.disable = [&] {
    // Refused outright rather than put off: without the afterWalk call below, the ball would stay
    // without a parent.
    ball.setParent(&pool);
    EXPECT_EQ(ball.parent(), nullptr);
    // The action runs before the setActive(false) that started the walk returns, which is why the
    // parent can be checked straight after it.
    scene.afterWalk([&] { ball.setParent(&pool); });
    EXPECT_EQ(ball.parent(), nullptr);
  };
  leaving.setActive(false);
  EXPECT_TRUE(log.contains("setParent(\"ball\"): refused while the scene walks its tree"));
  EXPECT_TRUE(log.contains("use scene().afterWalk("));
  // Just the direct call is refused. The same setParent inside afterWalk logs nothing, so the lock
  // was already off when it ran.
  EXPECT_EQ(log.count("refused"), 1u);
  EXPECT_EQ(ball.parent(), &pool) << "afterWalk moved it once the walk was over";

  bool ran = false;
  scene.afterWalk([&] { ran = true; });
  EXPECT_TRUE(ran) << "outside a walk the change runs at once";
}

TEST(TreeLock, ChangesMadeWhileObjectsAreDestroyedWaitUntilTheyAreGone) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& doomed = scene.createObject("doomed");
  GameObject& inner = scene.createObject("inner", &doomed);
  GameObject& sibling = scene.createObject("sibling");
  GameObject& bystander = scene.createObject("bystander");
  inner.addComponent<Recorder>(journal, "inner");
  sibling.addComponent<Recorder>(journal, "sibling");
  bystander.addComponent<Recorder>(journal, "bystander");
  Hook& hook = doomed.addComponent<Hook>();
  hook.destroyed = [&] {
    sibling.setActive(false);
    inner.setActive(true);  // goes with its parent: nothing reaches it
    // "late" must never show up in the journal: a component added to an object that is being
    // destroyed does not wake.
    doomed.addComponent<Recorder>(journal, "late");
    scene.destroy(bystander);
    journal.push_back("hook destroyed");
  };
  // The references dangle once the objects are gone, so the test asks weak handles instead.
  std::weak_ptr<GameObject> innerHandle = inner.handle();
  std::weak_ptr<GameObject> bystanderHandle = bystander.handle();
  // A first frame gets start out of the way, so the journal of the second holds just updates and
  // the teardown.
  runFrames(scene, 1);
  journal.clear();
  scene.destroy(doomed);
  runFrames(scene, 1);
  EXPECT_TRUE(innerHandle.expired());
  EXPECT_TRUE(bystanderHandle.expired()) << "destroyed in the same frame end";
  EXPECT_FALSE(sibling.activeSelf());
  // destroy() does not act at once: "inner" still gets its update in that frame. At the frame's
  // end the child goes before its parent's onDestroy runs. Then the hook's requests follow in the
  // order they were made: the sibling is disabled, then the bystander is disabled and destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"inner update", "sibling update", "bystander update", "inner disable",
                                               "inner destroy", "hook destroyed", "sibling disable",
                                               "bystander disable", "bystander destroy"}));
}

TEST(TreeLock, ACallbackThatThrowsLeavesTheTreeUnlocked) {
  Scene scene;
  GameObject& o = scene.createObject("o");
  GameObject& other = scene.createObject("other");
  o.setActive(false);
  o.addComponent<Hook>().enable = [] { throw std::runtime_error("broken"); };
  // The exception passes out through setActive, so the walk has to be closed while the stack
  // unwinds.
  EXPECT_THROW(o.setActive(true), std::runtime_error);
  EXPECT_FALSE(scene.walking());
  // With the lock left on, this would be refused and the parent would stay null.
  other.setParent(&o);
  EXPECT_EQ(other.parent(), &o);
}

}  // namespace
}  // namespace vt
