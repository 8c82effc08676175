#include "platform/scene/scene.hpp"

#include "platform/scene/physics_components.hpp"

#include <algorithm>

namespace vt {

// Counts a walk for as long as it runs, even when a callback throws out of it.
class Scene::WalkScope {
 public:
  explicit WalkScope(Scene& scene) : scene_(scene) { ++scene_.walking_; }
  ~WalkScope() { --scene_.walking_; }
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;

 private:
  Scene& scene_;
};

Scene::Scene(std::uint64_t seed) : random_(seed) {
  // Balls are the only dynamic bodies; the world has no gravity.
}

Scene::~Scene() {
  tearingDown_ = true;
  registry_.clear();
  while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  return ref;
}

GameObject& Scene::instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
  ++constructing_;
  GameObject& object = createObject(objectTemplate.name, parent);
  try {
    objectTemplate.build(object);
  } catch (...) {
    --constructing_;
    throw;
  }
  if (--constructing_ == 0 && walking_ == 0) wakeWaiting();
  return object;
}

void Scene::registerTemplate(ObjectTemplate objectTemplate) {
  std::string name = objectTemplate.name;
  templates_[name] = std::move(objectTemplate);
}

const ObjectTemplate* Scene::findTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

void Scene::onComponentAdded(Component& component, bool everyFrame) {
  treeChanged();
  SceneRegistry::classify(component, everyFrame);
  const bool active = component.gameObject().activeInHierarchy();
  if (active) registry_.add(component);
  if (constructing_ > 0 || walking_ > 0) {
    awaitingAwake_.push_back(&component);
    return;
  }
  component.awoken_ = true;
  component.awake();
  if (component.gameObject().activeInHierarchy()) component.onEnable();
}

void Scene::wakeWaiting() {
  std::vector<Component*> waiting;
  waiting.swap(awaitingAwake_);
  for (Component* c : waiting) {
    c->awoken_ = true;
    c->awake();
  }
  for (Component* c : waiting) {
    if (c->gameObject().activeInHierarchy()) c->onEnable();
  }
}

void Scene::forgetComponent(Component* component) {
  routines_.stopAll(component);
  registry_.remove(*component);
  std::erase(awaitingAwake_, component);
  std::erase(frameComponents_, component);
}

void Scene::onActiveChanged(GameObject& object, bool nowActive) {
  // The registries first, so that callbacks already see the tree as it now is.
  if (nowActive) {
    registry_.addSubtree(object);
  } else {
    registry_.removeSubtree(object);
  }
  notifyActiveChanged(object, nowActive);
}

void Scene::notifyActiveChanged(GameObject& object, bool nowActive) {
  {
    WalkScope walk(*this);
    visitActiveChange(object, nowActive);
  }
  settleAfterWalk();
}

void Scene::visitActiveChange(GameObject& object, bool nowActive) {
  // Indices, not iterators: a callback may append components or children, which the walk leaves
  // alone. Only objects whose own flag is set follow their parent's change.
  const std::size_t components = object.components_.size();
  const std::size_t children = object.children_.size();
  for (std::size_t i = 0; i < components; ++i) {
    Component* c = object.components_[i].get();
    if (!c->awoken_) continue;
    if (nowActive) {
      c->onEnable();
    } else {
      c->onDisable();
      routines_.stopAll(c);
    }
  }
  for (std::size_t i = 0; i < children; ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_) visitActiveChange(child, nowActive);
  }
}

void Scene::afterWalk(std::function<void()> change) {
  if (walking_ == 0) {
    change();
    return;
  }
  afterWalk_.push_back(std::move(change));
}

void Scene::deferActive(GameObject& object, bool active) {
  afterWalk([handle = object.handle(), active] {
    if (auto o = handle.lock()) o->setActive(active);
  });
}

void Scene::settleAfterWalk() {
  if (walking_ > 0) return;
  // Components added during the walk wake first, then the changes it put off, in call order;
  // each may walk again and leave more behind.
  while (true) {
    if (constructing_ == 0 && !awaitingAwake_.empty()) {
      wakeWaiting();
      continue;
    }
    if (afterWalk_.empty()) return;
    std::function<void()> change = std::move(afterWalk_.front());
    afterWalk_.erase(afterWalk_.begin());
    change();
  }
}

void Scene::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroy_.push_back(object.weak_from_this());
}

void Scene::notifyDestroy(GameObject& object) {
  // Indices, as in visitActiveChange: children last-first, then the object's own components.
  for (std::size_t i = object.children_.size(); i-- > 0;) notifyDestroy(*object.children_[i]);
  const bool active = object.activeInHierarchy();
  const std::size_t components = object.components_.size();
  for (std::size_t i = 0; i < components; ++i) {
    Component* c = object.components_[i].get();
    if (active) c->onDisable();
    c->onDestroy();
    routines_.stopAll(c);
  }
}

void Scene::destroyNow(GameObject& object) {
  {
    // What the callbacks put off waits until the subtree is gone, so none of it touches a dying
    // object.
    WalkScope walk(*this);
    notifyDestroy(object);
    treeChanged();
    if (object.activeInHierarchy()) registry_.removeSubtree(object);
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, keep);
    object.parent_ = nullptr;
    keep.reset();  // frees the subtree
  }
  settleAfterWalk();
}

void Scene::flushDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<std::weak_ptr<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (auto& weak : batch) {
      // The tree holds the only owning reference, so the object goes inside destroyNow.
      if (GameObject* object = weak.lock().get()) destroyNow(*object);
    }
  }
}

GameObject* Scene::find(const std::string& name) const {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
      },
      false);
  return found;
}

std::vector<GameObject*> Scene::findWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  forEachObject(
      [&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return true;
      },
      false);
  return out;
}

void Scene::runFrame(double realSeconds) {
  clock_.advance(realSeconds);

  // The frame's own copy, as the tree stood when it began: what joins during the frame waits for
  // the next one. Components are never freed mid-frame, but one may leave the active tree (and
  // so the registry, whose flag the loops read) or be forgotten.
  frameComponents_ = registry_.everyFrame();
  for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (!c->started_ && c->registered_) {
      c->started_ = true;
      c->start();
    }
  }
  for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->enabled && c->started_ && c->registered_) c->update();
  }

  routines_.runFrame(clock_.frameCount(), clock_.gameTime());
  tweens_.update(clock_.deltaTime(), clock_.unscaledDeltaTime());

  physicsAccumulator_ += clock_.deltaTime();
  // A small slack keeps 60 Hz frames at exactly one step despite rounding.
  while (physicsAccumulator_ >= Clock::kFixedStep - 1e-9) {
    physicsAccumulator_ -= Clock::kFixedStep;
    stepPhysics();
    deliverContacts();
  }
  if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

  routines_.runEndOfFrame();
  flushDestroys();
  input_.clear();
}

void Scene::stepPhysics() {
  for (Collider2D* collider : colliderOrder_) collider->pushPose();
  physics_.step(static_cast<float>(Clock::kFixedStep));
  for (Collider2D* collider : colliderOrder_) collider->pullPose();
}

void Scene::deliverContacts() {
  // Creating or destroying bodies leaves the contact list alone, so handlers may do either.
  const auto& contacts = physics_.contacts();
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    const physics::Contact contact = contacts[i];
    auto a = colliders_.find(contact.userA);
    auto b = colliders_.find(contact.userB);
    if (a == colliders_.end() || b == colliders_.end()) continue;
    std::weak_ptr<GameObject> objectA = a->second->gameObject().handle();
    std::weak_ptr<GameObject> objectB = b->second->gameObject().handle();
    auto deliver = [](const std::weak_ptr<GameObject>& self, const std::weak_ptr<GameObject>& other) {
      auto s = self.lock();
      auto o = other.lock();
      if (!s || !o || !s->activeInHierarchy()) return;
      // Components are never freed mid-frame; one a handler adds hears the next contact.
      const std::size_t handlers = s->components().size();
      for (std::size_t i = 0; i < handlers; ++i) s->components()[i]->onContact(*o);
    };
    deliver(objectA, objectB);
    deliver(objectB, objectA);
  }
}

std::uint64_t Scene::registerCollider(Collider2D* collider) {
  const std::uint64_t id = nextColliderId_++;
  colliders_[id] = collider;
  colliderOrder_.push_back(collider);
  return id;
}

void Scene::unregisterCollider(std::uint64_t id) {
  auto it = colliders_.find(id);
  if (it == colliders_.end()) return;
  std::erase(colliderOrder_, it->second);
  colliders_.erase(it);
}

void Scene::applicationPause(bool paused) {
  std::vector<Component*> all;
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components_) all.push_back(c.get());
        return true;
      },
      false);
  for (Component* c : all) c->onApplicationPause(paused);
}

void Scene::applicationQuit() {
  std::vector<Component*> all;
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components_) all.push_back(c.get());
        return true;
      },
      false);
  for (Component* c : all) c->onApplicationQuit();
}

}  // namespace vt
