/*
 * Keeps one list per component kind sorted in tree order by inserting at positions found by binary
 * search. Each component carries a bit mask of the lists that take it and a flag saying whether it
 * is in them; classification must set the mask before the component is added. Subtrees join and
 * leave through a shared walk that flips the flags and, when joining, gathers components into
 * scratch lists. The ordering test reads parents and siblings directly, so the tree must already
 * have its new shape when something is added.
 */
#include "platform/scene/scene_registry.hpp"

#include "platform/scene/game_object.hpp"

#include <algorithm>
#include <utility>

namespace vt {
namespace {

template <std::size_t I>
constexpr std::uint8_t kBit = static_cast<std::uint8_t>(1u << I);

int depthOf(const GameObject* object) {
  int depth = 0;
  for (const GameObject* o = object->parent(); o; o = o->parent()) ++depth;
  return depth;
}

}  // namespace

template <typename Visit>
void SceneRegistry::eachList(Visit&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (visit(std::get<I>(lists_), std::get<I>(scratch_), kBit<I>), ...);
  }(std::make_index_sequence<std::tuple_size_v<Lists>>{});
}

// A component can be in several lists: an every-frame SpriteRenderer gets bits 0 and 2, mask 5.
// The dynamic cast makes subclasses count.
void SceneRegistry::classify(Component& component, bool everyFrame) {
  std::uint8_t kinds = everyFrame ? kBit<0> : 0;
  // List 0 takes every component type that runs every frame; the others take one type each.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((kinds |= (I > 0 && dynamic_cast<std::remove_pointer_t<typename std::tuple_element_t<I, Lists>::value_type>*>(
                             &component) != nullptr)
                   ? kBit<I>
                   : 0),
     ...);
  }(std::make_index_sequence<std::tuple_size_v<Lists>>{});
  component.kinds_ = kinds;
}

bool SceneRegistry::before(const GameObject* a, const GameObject* b) const {
  if (a == b) return false;
  int depthA = depthOf(a);
  int depthB = depthOf(b);
  const GameObject* x = a;
  const GameObject* y = b;
  // Lifts the deeper one until both are level: with depths 3 and 1, x climbs twice.
  for (; depthA > depthB; --depthA) x = x->parent();
  for (; depthB > depthA; --depthB) y = y->parent();
  // One is the other's ancestor, which comes first.
  if (x == y) return x == a;
  // Ends at the latest at two roots, whose parents are both null; sibling order then decides.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  const GameObject* parent = x->parent();
  for (const auto& sibling : parent ? parent->children() : roots_) {
    if (sibling.get() == x) return true;
    if (sibling.get() == y) return false;
  }
  return false;
}

void SceneRegistry::add(Component& component) {
  if (component.registered_) return;
  component.registered_ = true;
  const GameObject* object = &component.gameObject();
  eachList([&]<typename T>(std::vector<T*>& list, std::vector<T*>&, std::uint8_t bit) {
    if (!(component.kinds_ & bit)) return;
    // Last on its object: after the object's others, before its descendants.
    auto at = std::partition_point(list.begin(), list.end(), [&](const T* e) {
      const GameObject* o = &e->gameObject();
      return o == object || before(o, object);
    });
    list.insert(at, static_cast<T*>(&component));
  });
}

void SceneRegistry::collect(const GameObject& object, bool mark) {
  for (const auto& c : object.components()) {
    // A component already in the wanted state is skipped, so adding a subtree twice lists nothing
    // twice.
    if (c->registered_ == mark) continue;
    c->registered_ = mark;
    scratchKinds_ |= c->kinds_;
    if (!mark) continue;
    eachList([&]<typename T>(std::vector<T*>&, std::vector<T*>& scratch, std::uint8_t bit) {
      if (c->kinds_ & bit) scratch.push_back(static_cast<T*>(c.get()));
    });
  }
  for (const auto& child : object.children()) {
    // A child that is switched off keeps its whole branch out, whatever its descendants' own flags
    // say.
    if (child->activeSelf()) collect(*child, mark);
  }
}

void SceneRegistry::addSubtree(const GameObject& root) {
  scratchKinds_ = 0;
  collect(root, true);
  if (scratchKinds_ == 0) return;
  // A subtree's components follow one another in tree order, so each kind joins as one run.
  eachList([&]<typename T>(std::vector<T*>& list, std::vector<T*>& scratch, std::uint8_t) {
    if (scratch.empty()) return;
    auto at = std::partition_point(list.begin(), list.end(), [&](const T* e) { return before(&e->gameObject(), &root); });
    list.insert(at, scratch.begin(), scratch.end());
    // Left filled, these would join again with the next subtree.
    scratch.clear();
  });
}

void SceneRegistry::removeSubtree(const GameObject& root) {
  scratchKinds_ = 0;
  collect(root, false);
  if (scratchKinds_ == 0) return;
  eachList([&]<typename T>(std::vector<T*>& list, std::vector<T*>&, std::uint8_t bit) {
    // collect has cleared the flags, so one pass drops the whole subtree and keeps the rest in
    // order.
    if (scratchKinds_ & bit) std::erase_if(list, [](const T* e) { return !e->registered_; });
  });
}

void SceneRegistry::remove(Component& component) {
  if (!component.registered_) return;
  component.registered_ = false;
  eachList([&]<typename T>(std::vector<T*>& list, std::vector<T*>&, std::uint8_t bit) {
    if (component.kinds_ & bit) std::erase(list, static_cast<T*>(&component));
  });
}

void SceneRegistry::clear() {
  // The components' flags stay set; a later remove just finds nothing to erase.
  eachList([]<typename T>(std::vector<T*>& list, std::vector<T*>&, std::uint8_t) { list.clear(); });
}

}  // namespace vt
