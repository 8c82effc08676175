#pragma once
// What the renderer draws, as plain components: the game sets them, the renderer only reads them.
#include "platform/scene/component.hpp"

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace vt {

/// An orthographic camera looking along +z.
class Camera : public Component {
 public:
  /// Half the visible height, in world units.
  float orthographicSize = 10.f;
  /// Width over height of the view.
  float aspect = 9.f / 16.f;
  /// A moment's offset of the view in world x and y (a shake): the world is drawn as if the
  /// camera stood there, while the camera itself stays put.
  glm::vec2 shake{0.f};
};

enum class SpriteShape { Rect, Circle };

/// A flat 2D shape in the object's local x-y plane, centred on the object.
class SpriteRenderer : public Component {
 public:
  SpriteShape shape = SpriteShape::Rect;
  /// Size in local units before the object's scale.
  glm::vec2 size{1.f, 1.f};
  glm::vec4 color{1.f};
  /// Drawing order among sprites; larger draws later.
  int sortingOrder = 0;

  /// The world-space axis-aligned bounds (min, max) of the scaled, rotated sprite.
  std::pair<glm::vec2, glm::vec2> worldBounds() const;
  /// Width of the world bounds.
  float worldWidth() const;
};

/// Draws a character or ball model by resource name.
class MeshRenderer : public Component {
 public:
  std::string modelName;
  glm::vec4 tint{1.f};
};

/// The animation controller of a model: a named state and float parameters.
class Animator : public Component {
 public:
  /// Plays `state` from `normalizedTime` on `layer` (only layer 0 is kept).
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0.f);
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  const std::string& state() const { return state_; }
  /// Seconds since the state started, at the animator's own speed.
  float stateTime() const { return stateTime_; }
  void update() override;

 private:
  std::string state_;
  float stateTime_ = 0;
  std::map<std::string, float> floats_;
};

/// The logical side of a particle effect: when it emits and when it has stopped. The renderer
/// keeps the particles themselves.
class ParticleEmitter : public Component {
 public:
  /// How long one play emits, in seconds.
  float duration = 0.5f;
  /// The longest a particle lives after emission.
  float maxLifetime = 0.6f;
  bool looping = false;
  /// Particles emitted in one burst at the start of a play.
  int burstCount = 24;
  glm::vec4 startColor{1.f};

  void Play();
  /// Stops emitting; particles already out live on.
  void Stop();
  /// Playing and emitting.
  bool isEmitting() const { return playing_ && (looping || time_ < duration); }
  /// Not emitting and every particle has died.
  bool isStopped() const;
  /// Counts plays, so the renderer can tell a new burst from a running one.
  int playCount() const { return playCount_; }
  float time() const { return time_; }
  void update() override;

 private:
  bool playing_ = false;
  bool everPlayed_ = false;
  float time_ = 0;
  float sinceStop_ = 1e9f;
  int playCount_ = 0;
};

/// A fading ribbon behind a moving object.
class TrailRenderer : public Component {
 public:
  /// How long a trail point lives.
  float time = 0.3f;
  float startWidth = 0.6f;
  glm::vec4 startColor{1.f};
};

}  // namespace vt
