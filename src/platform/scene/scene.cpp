#include "platform/scene/scene.hpp"

#include "platform/scene/physics_components.hpp"

#include <algorithm>

namespace vt {

Scene::Scene(std::uint64_t seed) : random_(seed) {
  // Balls are the only dynamic bodies; the world has no gravity.
}

Scene::~Scene() {
  tearingDown_ = true;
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
  if (--constructing_ == 0) {
    std::vector<Component*> waiting;
    waiting.swap(awaitingAwake_);
    for (Component* c : waiting) c->awake();
    for (Component* c : waiting) {
      if (c->gameObject().activeInHierarchy()) c->onEnable();
    }
  }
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

void Scene::onComponentAdded(Component& component) {
  if (constructing_ > 0) {
    awaitingAwake_.push_back(&component);
    return;
  }
  component.awake();
  if (component.gameObject().activeInHierarchy()) component.onEnable();
}

void Scene::forgetComponent(Component* component) {
  routines_.stopAll(component);
  std::erase(awaitingAwake_, component);
  std::erase(frameComponents_, component);
}

void Scene::onActiveChanged(GameObject& object, bool nowActive) {
  // Only objects whose own flag is set follow their parent's change.
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    for (const auto& c : o.components_) {
      if (constructing_ > 0 && std::find(awaitingAwake_.begin(), awaitingAwake_.end(), c.get()) != awaitingAwake_.end())
        continue;
      if (nowActive) {
        c->onEnable();
      } else {
        c->onDisable();
        routines_.stopAll(c.get());
      }
    }
    for (const auto& child : o.children_) {
      if (child->activeSelf_) visit(*child);
    }
  };
  visit(object);
}

void Scene::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroy_.push_back(object.weak_from_this());
}

void Scene::notifyDestroy(GameObject& object) {
  for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) notifyDestroy(**it);
  const bool active = object.activeInHierarchy();
  for (const auto& c : object.components_) {
    if (active) c->onDisable();
    c->onDestroy();
    routines_.stopAll(c.get());
  }
}

void Scene::destroyNow(GameObject& object) {
  notifyDestroy(object);
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, keep);
  object.parent_ = nullptr;
  keep.reset();  // frees the subtree
}

void Scene::flushDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<std::weak_ptr<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (auto& weak : batch) {
      if (auto object = weak.lock()) destroyNow(*object);
    }
  }
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::function<void(const std::shared_ptr<GameObject>&)> walk = [&](const std::shared_ptr<GameObject>& o) {
    if (!includeInactive && !o->activeSelf_) return;
    visit(*o);
    for (const auto& child : o->children_) walk(child);
  };
  for (const auto& root : roots_) walk(root);
}

GameObject* Scene::find(const std::string& name) const {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
      },
      false);
  return found;
}

std::vector<GameObject*> Scene::findWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  forEachObject(
      [&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
      },
      false);
  return out;
}

void Scene::collectActiveComponents(std::vector<Component*>& out) const {
  out.clear();
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components_) out.push_back(c.get());
      },
      false);
}

void Scene::runFrame(double realSeconds) {
  clock_.advance(realSeconds);

  collectActiveComponents(frameComponents_);
  // Components are never freed mid-frame, but one may leave the active tree or be forgotten.
  for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (!c->started_ && c->gameObject().activeInHierarchy()) {
      c->started_ = true;
      c->start();
    }
  }
  for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->enabled && c->started_ && c->gameObject().activeInHierarchy()) c->update();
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
      std::vector<Component*> handlers;
      for (const auto& c : s->components()) handlers.push_back(c.get());
      for (Component* c : handlers) c->onContact(*o);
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
      },
      false);
  for (Component* c : all) c->onApplicationPause(paused);
}

void Scene::applicationQuit() {
  std::vector<Component*> all;
  forEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components_) all.push_back(c.get());
      },
      false);
  for (Component* c : all) c->onApplicationQuit();
}

}  // namespace vt
