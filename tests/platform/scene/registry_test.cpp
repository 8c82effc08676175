// The scene's registries: per kind, the components of active objects in tree order, whatever
// happens to the tree; and the frame that runs from them.
#include "platform/scene/render_components.hpp"
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vt {
namespace {

using test::runFrames;

/// Notes its label on start and on update.
struct Ticker : Component {
  Ticker(std::vector<std::string>& journal, std::string label) : journal(journal), label(std::move(label)) {}
  void start() override { journal.push_back(label + " start"); }
  void update() override { journal.push_back(label); }
  // Held by reference, so the vector has to be there whenever a callback runs.
  std::vector<std::string>& journal;
  std::string label;
};

// What a walk of the active tree (or the whole tree) finds, the way the registries must list it.
template <typename T>
std::vector<const T*> walked(const Scene& scene, bool includeInactive = false) {
  // Parents come before children, siblings in their stored order, and components in the order of
  // the object's own list. An inactive object ends the visit of its whole branch, which is why
  // testing each object's own flag is enough. A component's enabled flag plays no part.
  std::vector<const T*> out;
  std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
    if (!includeInactive && !o.activeSelf()) return;
    for (const auto& c : o.components()) {
      // The cast also accepts types derived from T.
      if (const auto* typed = dynamic_cast<const T*>(c.get())) out.push_back(typed);
    }
    for (const auto& child : o.children()) visit(*child);
  };
  for (const auto& root : scene.roots()) visit(*root);
  return out;
}

template <typename T>
std::vector<const T*> listed(const Scene& scene) {
  // Copies the registry into the same vector type that walked returns, so the two compare pointer
  // by pointer, order included.
  return {scene.active<T>().begin(), scene.active<T>().end()};
}

// Random changes to a tree, checking after each that every registry matches a walk.
class TreeShuffle {
 public:
  // The template keeps this pointer, so the shuffle must not be copied or moved. Its squads join a
  // whole branch at once, with a component on both levels. The members are not entered in
  // objects_, so later changes reach them only through the squad above.
  explicit TreeShuffle(unsigned seed) : random_(seed) {
    scene_.registerTemplate({"Squad", [this](GameObject& o) {
                               o.addComponent<MeshRenderer>();
                               GameObject& member = scene_.createObject("member", &o);
                               member.addComponent<SpriteRenderer>();
                               member.addComponent<Ticker>(journal_, "member");
                             }});
  }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      change();
      // Names the step and the kind of change in the failure message; with the fixed seed that is
      // enough to find the case again.
      SCOPED_TRACE("after change " + std::to_string(i) + ": " + last_);
      expectListsMatchTheTree();
      // Stops at the first mismatch, since later steps would only repeat it. The flag belongs to
      // the whole test, so once one seed has failed, the following ones end after their first
      // step.
      if (HasFailure()) return;
    }
  }

 private:
  static bool HasFailure() { return ::testing::Test::HasFailure(); }

  GameObject* pick() {
    // Objects can die along with a destroyed parent, so dead handles are swept out before drawing.
    // What remains is alive, and lock() cannot return null here.
    std::erase_if(objects_, [](const std::weak_ptr<GameObject>& o) { return o.expired(); });
    if (objects_.empty()) return nullptr;
    return objects_[std::uniform_int_distribution<std::size_t>(0, objects_.size() - 1)(random_)].lock().get();
  }

  void change() {
    // Both are null while there are no objects. They may also be the same object, or b may lie
    // below a, so reparenting is tried with awkward pairs too.
    GameObject* a = pick();
    GameObject* b = pick();
    // Creating and toggling take two of the ten numbers each, so the tree tends to grow and
    // branches often go on and off.
    switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
      case 0:
      case 1: {
        GameObject& made = scene_.createObject("o" + std::to_string(objects_.size()), coin() ? a : nullptr);
        objects_.push_back(made.handle());
        last_ = "create";
        break;
      }
      case 2:
        if (a) a->addComponent<MeshRenderer>();
        last_ = "add mesh";
        break;
      case 3:
        if (a) a->addComponent<SpriteRenderer>();
        // Repeated draws can put several components of one kind on the same object, and the
        // registry then has to keep their order within it.
        if (a && coin()) a->addComponent<Camera>();
        last_ = "add sprite";
        break;
      case 4:
        if (a) a->addComponent<Ticker>(journal_, a->name());
        last_ = "add ticker";
        break;
      case 5:
      case 6:
        if (a) a->setActive(!a->activeSelf());
        last_ = "toggle";
        break;
      case 7:
        if (a) a->setParent(coin() ? b : nullptr, coin());
        last_ = "reparent";
        break;
      case 8:
        if (a) scene_.destroy(*a);
        // Destruction waits for the end of a frame, so one is run here to have the branch gone
        // before the lists are compared.
        runFrames(scene_, 1);
        last_ = "destroy";
        break;
      default: {
        GameObject& made = scene_.instantiate(*scene_.findTemplate("Squad"), coin() ? a : nullptr);
        objects_.push_back(made.handle());
        last_ = "instantiate";
        break;
      }
    }
  }

  void expectListsMatchTheTree() {
    // Lookups of kinds without a registry remember their answers; they must still see changes.
    for (bool includeInactive : {false, true}) {
      const auto tickers = walked<Ticker>(scene_, includeInactive);
      // Asked after each change, so an answer remembered from before it would show up as a stale
      // or missing pointer.
      EXPECT_EQ(scene_.findObjectOfType<Ticker>(includeInactive), tickers.empty() ? nullptr : tickers.front());
    }
    EXPECT_EQ(listed<MeshRenderer>(scene_), walked<MeshRenderer>(scene_));
    EXPECT_EQ(listed<SpriteRenderer>(scene_), walked<SpriteRenderer>(scene_));
    EXPECT_EQ(listed<Camera>(scene_), walked<Camera>(scene_));
    // The every-frame list shows as the order of updates.
    std::vector<std::string> expected;
    // Taken before the frame runs. Labels can repeat, as with two squad members, so this compares
    // the order of names and not of single components.
    for (const Ticker* t : walked<Ticker>(scene_)) expected.push_back(t->label);
    journal_.clear();
    runFrames(scene_, 1);
    // A ticker added by the latest change also starts in this frame; only the updates are
    // compared.
    std::erase_if(journal_, [](const std::string& line) { return line.ends_with(" start"); });
    EXPECT_EQ(journal_, expected);
  }

  bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

  Scene scene_;
  std::mt19937 random_;
  std::vector<std::weak_ptr<GameObject>> objects_;
  std::vector<std::string> journal_;
  std::string last_;
};

TEST(Registry, ListsMatchAWalkOfTheActiveTreeThroughAnyChange) {
  // Three fixed seeds give three different histories, each with up to 400 changes.
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TreeShuffle(seed).run(400);
  }
}

TEST(Registry, UpdatesRunInTreeOrderAndWhatJoinsDuringAFrameWaitsForTheNext) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& a = scene.createObject("A");
  GameObject& b = scene.createObject("B");
  GameObject& a1 = scene.createObject("A1", &a);  // made after B, but before it in tree order
  a.addComponent<Ticker>(journal, "A");
  b.addComponent<Ticker>(journal, "B");
  a1.addComponent<Ticker>(journal, "A1");
  GameObject& c = scene.createObject("C", &a);
  c.addComponent<Ticker>(journal, "C");
  // Put to sleep before its first frame, so C has neither started nor updated when it is woken
  // later.
  c.setActive(false);
  runFrames(scene, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A1 start", "B start", "A", "A1", "B"}))
      << "starts, then updates, both in tree order";

  // B wakes C and moves A1 under itself while the frame runs.
  struct Mover : Component {
    // Doubles as a run-once flag: update clears it after the change, so later frames leave the
    // tree alone.
    GameObject* wake;
    GameObject* move;
    Mover(GameObject* w, GameObject* m) : wake(w), move(m) {}
    void update() override {
      if (!wake) return;
      wake->setActive(true);
      move->setParent(&gameObject());
      wake = nullptr;
    }
  };
  // Added after B's ticker, so the change comes when A, A1 and B have already been updated in that
  // frame.
  b.addComponent<Mover>(&c, &a1);
  journal.clear();
  runFrames(scene, 1);
  // C is active by now but waits for the next frame, and A1 is not updated a second time at its
  // new place behind B.
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "A1", "B"})) << "the frame runs the list it began with";
  journal.clear();
  runFrames(scene, 1);
  // C starts before the updates begin. The tree now reads A with C below it, then B with A1 below
  // it.
  EXPECT_EQ(journal, (std::vector<std::string>{"C start", "A", "C", "B", "A1"}));
}

// Only a start or update of its own puts a component type on the every-frame list.
struct Plain : Component {};
struct Updating : Component {
  void update() override {}
};
struct Starting : Component {
  void start() override {}
};
// Overrides nothing itself, but the update it inherits is not the empty one of Component, so it
// has to be listed as well.
struct FromUpdating : Updating {};
// The override is private because a class hides its members by default. It must still count, or
// its update would not be called.
class HiddenUpdate : public Component {
  void update() override {}
};
static_assert(!runsEveryFrame<Plain>);
static_assert(!runsEveryFrame<Camera>);
static_assert(runsEveryFrame<Updating>);
static_assert(runsEveryFrame<Starting>);
static_assert(runsEveryFrame<FromUpdating>);
static_assert(runsEveryFrame<HiddenUpdate>, "an override we cannot see counts as one");
static_assert(runsEveryFrame<ParticleEmitter>);

TEST(Registry, AComponentWithOnlyAStartOfItsOwnStartsOnce) {
  Scene scene;
  int starts = 0;
  struct Counting : Component {
    int* starts;
    explicit Counting(int* s) : starts(s) {}
    void start() override { ++*starts; }
  };
  GameObject& o = scene.createObject("o");
  o.addComponent<Counting>(&starts);
  runFrames(scene, 3);
  o.setActive(false);
  // Switching off and on puts the component back on the list, and that must not bring a second
  // start.
  o.setActive(true);
  runFrames(scene, 1);
  EXPECT_EQ(starts, 1);
}

TEST(Registry, TheCameraIsTheFirstActiveOneInTreeOrder) {
  Scene scene;
  GameObject& rig = scene.createObject("rig");
  GameObject& second = scene.createObject("second");
  // Created last, yet it comes before second in tree order because it hangs under rig.
  GameObject& first = scene.createObject("first", &rig);
  Camera& firstCamera = first.addComponent<Camera>();
  Camera& secondCamera = second.addComponent<Camera>();
  EXPECT_EQ(scene.findObjectOfType<Camera>(), &firstCamera);
  rig.setActive(false);
  EXPECT_EQ(scene.findObjectOfType<Camera>(), &secondCamera);
  EXPECT_EQ(scene.findObjectOfType<Camera>(true), &firstCamera) << "inactive ones are still found when asked";
  second.setActive(false);
  EXPECT_EQ(scene.findObjectOfType<Camera>(), nullptr);
  // Only the object's active state decides about the list; code that uses a camera has to look at
  // enabled itself.
  firstCamera.enabled = false;
  rig.setActive(true);
  EXPECT_EQ(scene.findObjectOfType<Camera>(), &firstCamera) << "a disabled component is still listed";
}

}  // namespace
}  // namespace vt
