#pragma once
// A scene object: name, tag, layer, active flag, ordered children, a transform and components.
// The parent owns its children; outside the tree, objects are reached through weak handles.
#include "platform/scene/component.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vt {

class Scene;

namespace detail {
// A class that leaves update and start alone names Component's own members through them; an
// override, or one we cannot see (private, ambiguous), counts as its own.
template <typename T>
concept KeepsBaseUpdate = std::same_as<decltype(&T::update), void (Component::*)()>;
template <typename T>
concept KeepsBaseStart = std::same_as<decltype(&T::start), void (Component::*)()>;
}  // namespace detail

/// True for a component type with a start or update of its own: the frame calls those.
template <typename T>
inline constexpr bool runsEveryFrame = !(detail::KeepsBaseUpdate<T> && detail::KeepsBaseStart<T>);

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  /// A weak handle that expires when the object is destroyed.
  std::weak_ptr<GameObject> handle() { return weak_from_this(); }

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  /// Physics layer, 0 to 31.
  int layer() const { return layer_; }
  void setLayer(int layer);

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  /// Destroy was asked for; the object goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  /// The first direct child with that name, or nullptr.
  GameObject* findChild(const std::string& name) const;
  /// Moves under `parent` (nullptr: the scene root), keeping the world pose or the local one.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  bool isDescendantOf(const GameObject* ancestor) const;

  // Local transform.
  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s);
  /// Euler angles in degrees, each in [0, 360), applied z, then x, then y.
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World transform.
  const glm::mat4& worldMatrix() const;
  /// The inverse of worldMatrix().
  const glm::mat4& inverseWorldMatrix() const;
  /// worldMatrix()'s translation, to the bit, worked out alone while the matrix is out of date.
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  /// eulerAngles().z alone, to the bit, without working out the other two.
  float eulerAngleZ() const;
  void setEulerAngles(const glm::vec3& degrees);
  /// World scale, ignoring any shear from rotated, non-uniformly scaled parents.
  glm::vec3 lossyScale() const;
  /// Changes whenever the world transform (of this object or an ancestor) may have changed.
  std::uint32_t transformVersion() const { return transformVersion_; }

  // Components.
  template <typename T, typename... Args>
  T& addComponent(Args&&... args);
  template <typename T>
  T* getComponent() const;
  /// Components of type T on this object and its descendants, in depth-first order.
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }


 private:
  friend class Scene;
  void attachComponent(std::unique_ptr<Component> component, bool everyFrame);
  void markWorldDirty();
  void propagateActive(bool wasActive);
  void collectComponents(std::vector<Component*>& out, bool includeInactive) const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  // The world transform and what follows from it, each worked out when first asked for.
  mutable glm::mat4 world_{1.f};
  mutable glm::mat4 inverseWorld_{1.f};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable glm::vec3 worldScale_{1.f};
  mutable glm::vec3 worldPosition_{0.f};
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  mutable bool rotationDirty_ = true;
  mutable bool scaleDirty_ = true;
  mutable bool positionDirty_ = true;
  std::uint32_t transformVersion_ = 0;
};

template <typename T, typename... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from vt::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  attachComponent(std::move(component), runsEveryFrame<T>);
  return ref;
}

template <typename T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> all;
  collectComponents(all, includeInactive);
  std::vector<T*> out;
  for (Component* c : all) {
    if (auto* typed = dynamic_cast<T*>(c)) out.push_back(typed);
  }
  return out;
}

}  // namespace vt
