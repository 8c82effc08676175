#pragma once
// Particle simulation in world space. Drawing is apart (particle_draw.hpp), so effects can be
// simulated and tested headless.
#include "platform/base/random.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace vt::render {

enum class EmitShape {
  Sphere,  ///< every direction, from within `radius` of the emitter
  Cone,    ///< within `coneAngle` of `coneDirection`, from a disc of `radius`
};

struct ParticleSystemDef {
  /// Particles emitted at once when a play starts (and at every restart of a looping play).
  int burstCount = 20;
  /// Particles per second while emitting.
  float emissionRate = 0.f;
  /// Seconds one play emits.
  float duration = 0.5f;
  /// Start over when the duration ends, until stopped.
  bool looping = false;
  /// Seconds a particle lives, drawn between the two values.
  glm::vec2 lifetime{0.4f, 0.6f};
  /// Start speed in world units per second, drawn between the two values.
  glm::vec2 speed{3.f, 6.f};
  /// Start diameter in world units, drawn between the two values.
  glm::vec2 size{0.3f, 0.5f};
  /// Size factor at birth, at mid-life and at death (linear in between).
  glm::vec3 sizeOverLife{1.f, 1.f, 0.f};
  /// Colour at birth.
  glm::vec4 startColor{1.f};
  /// Colour at death; particles fade from startColor towards it.
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  /// Share of the life spent at startColor before the fade begins (0 fades from birth).
  float colorFadeStart = 0.f;
  /// Random brightness spread per particle (0 none, 0.3 lively).
  float colorJitter = 0.f;
  /// Acceleration in world units per second squared.
  glm::vec3 gravity{0.f};
  /// Share of the speed lost per second.
  float drag = 0.f;
  /// Where particles start and which way they go.
  EmitShape shape = EmitShape::Sphere;
  /// Sphere: start within this distance of the emitter. Cone: radius of the start disc.
  float radius = 0.f;
  /// Axis of the cone.
  glm::vec3 coneDirection{0.f, 1.f, 0.f};
  /// Half-angle of the cone, in degrees.
  float coneAngle = 25.f;
  /// Scales every start velocity per axis; (1, 1, 0) keeps a burst flat on the screen.
  glm::vec3 velocityScale{1.f};
  /// Particles alive at most; emission pauses at this count.
  int maxParticles = 512;
};

struct Particle {
  glm::vec3 position{0.f};
  glm::vec3 velocity{0.f};
  /// Seconds since birth.
  float age = 0.f;
  /// Seconds it lives in all.
  float lifetime = 1.f;
  /// Diameter at birth, before the size-over-life factor.
  float size = 1.f;
  /// Brightness factor from the colour jitter.
  float brightness = 1.f;
};

class ParticleSystem {
 public:
  /// A stopped system; `random` drives every draw and must outlive the system.
  ParticleSystem(const ParticleSystemDef& def, Random& random);

  /// Moves the emitter; particles already out stay where they are.
  void setPosition(glm::vec3 position) { position_ = position; }
  /// Where new particles start.
  glm::vec3 position() const { return position_; }
  /// The definition it was made from.
  const ParticleSystemDef& def() const { return def_; }

  /// Starts a play from its beginning: the burst goes out on the next simulate().
  void play();
  /// Stops emitting; particles already out live their lives.
  void stop();
  /// Removes every particle at once (emission is not changed).
  void clear();

  /// Played and not yet come to rest or stopped.
  bool isPlaying() const { return playing_; }
  /// Putting out new particles.
  bool isEmitting() const { return emitting_; }
  /// Not emitting and no particle alive.
  bool isStopped() const { return !emitting_ && particles_.empty(); }

  /// Advances by `dt` seconds: emits what is due, then moves, ages and removes particles.
  void simulate(float dt);

  /// The living particles.
  const std::vector<Particle>& particles() const { return particles_; }
  /// The colour of `particle` at its age.
  glm::vec4 colorOf(const Particle& particle) const;
  /// The diameter of `particle` at its age.
  float sizeOf(const Particle& particle) const;

 private:
  void emit(int count);
  Particle spawn();

  ParticleSystemDef def_;
  Random* random_;
  glm::vec3 position_{0.f};
  std::vector<Particle> particles_;
  float time_ = 0.f;
  float emissionCarry_ = 0.f;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace vt::render
