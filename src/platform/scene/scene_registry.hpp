#pragma once
// The components that the frame and the renderer ask for, kept per kind in tree order while their
// object is active in the hierarchy, so that nobody walks the tree to find them.
#include "platform/scene/render_components.hpp"

#include <concepts>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace vt {

class GameObject;

/// The kinds `Scene::active<T>()` keeps (a subclass of one counts as one).
template <typename T>
concept RegisteredKind = std::same_as<T, Camera> || std::same_as<T, SpriteRenderer> ||
                         std::same_as<T, MeshRenderer> || std::same_as<T, TrailRenderer> ||
                         std::same_as<T, ParticleEmitter>;

class SceneRegistry {
 public:
  using Roots = std::vector<std::shared_ptr<GameObject>>;

  /// `roots` are the scene's root objects, the top of the tree order.
  explicit SceneRegistry(const Roots& roots) : roots_(roots) {}
  SceneRegistry(const SceneRegistry&) = delete;
  SceneRegistry& operator=(const SceneRegistry&) = delete;

  /// Components with a start or update of their own, on active objects, in tree order.
  const std::vector<Component*>& everyFrame() const { return std::get<0>(lists_); }
  /// Components of kind T on active objects, in tree order, enabled or not.
  template <RegisteredKind T>
  const std::vector<T*>& active() const {
    return std::get<std::vector<T*>>(lists_);
  }

  /// Notes which lists take `component`; called once, when it is added.
  static void classify(Component& component, bool everyFrame);
  /// `component` was just added, last, to an object that is active in the hierarchy.
  void add(Component& component);
  /// `root` has just become active in the hierarchy (or has moved while active): the active
  /// part of its subtree joins the lists.
  void addSubtree(const GameObject& root);
  /// The registered part of `root`'s subtree leaves the lists (it goes inactive, moves or dies).
  void removeSubtree(const GameObject& root);
  /// `component` leaves the lists (its object is being freed).
  void remove(Component& component);
  /// Empties every list; the scene is going.
  void clear();

 private:
  using Lists = std::tuple<std::vector<Component*>, std::vector<Camera*>, std::vector<SpriteRenderer*>,
                           std::vector<MeshRenderer*>, std::vector<TrailRenderer*>, std::vector<ParticleEmitter*>>;

  template <typename Visit>
  void eachList(Visit&& visit);
  void collect(const GameObject& object, bool mark);
  /// True when `a` comes before `b` in tree order (pre-order, children in their order).
  bool before(const GameObject* a, const GameObject* b) const;

  const Roots& roots_;
  Lists lists_;
  Lists scratch_;  // a subtree's components per kind while they join, kept to avoid allocating
  std::uint8_t scratchKinds_ = 0;
};

}  // namespace vt
