#pragma once
// The scene the game runs in; single-instance lookups search it and create their objects in it.
namespace vt {

class Scene;

class CurrentScene {
 public:
  /// The running scene, or nullptr before the world has set one.
  static Scene* get();
  /// Sets the running scene; nullptr clears it. The scene must outlive the registration.
  static void set(Scene* scene);
};

}  // namespace vt
