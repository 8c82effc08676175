/*
 * Simulates one particle emitter. After play arms it, each simulate call emits, then moves and
 * ages the particles and drops expired ones, so newborn particles already move in their first
 * step. Colour and size are derived from age on request, not stored. Random draws go through a
 * pointer, so the generator must outlive the system.
 */
#include "platform/render/particles.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt::render {
namespace {

float lifeFraction(const Particle& p) { return p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f; }

// Two unit vectors perpendicular to `axis` and to each other.
void basisAround(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
  // An axis nearly parallel to the helper would give a cross product near zero, which cannot be
  // normalized reliably.
  const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, 1.f, 0.f);
  u = glm::normalize(glm::cross(axis, helper));
  v = glm::cross(axis, u);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystemDef& def, Random& random) : def_(def), random_(&random) {}

void ParticleSystem::play() {
  playing_ = true;
  emitting_ = true;
  burstDue_ = true;
  time_ = 0.f;
  emissionCarry_ = 0.f;
}

// Ends emission only: living particles stay and keep ageing in simulate until they expire or clear
// removes them.
void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
  burstDue_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::simulate(float dt) {
  if (dt < 0.f) dt = 0.f;
  if (emitting_) {
    if (burstDue_) {
      emit(def_.burstCount);
      burstDue_ = false;
    }
    // A one-shot emits only for the time left: duration 1, time 0.95 and dt 0.1 give 0.05.
    const float window = def_.looping ? dt : std::clamp(def_.duration - time_, 0.f, dt);
    emissionCarry_ += def_.emissionRate * window;
    // Whole particles are emitted and the fraction carried over: 2.5 due emits 2 and keeps 0.5, so
    // low rates survive short frames.
    const int due = static_cast<int>(emissionCarry_);
    emissionCarry_ -= static_cast<float>(due);
    emit(due);
    time_ += dt;
    if (time_ >= def_.duration) {
      if (def_.looping && def_.duration > 0.f) {
        time_ = std::fmod(time_, def_.duration);
        // The next burst fires on the following simulate call.
        burstDue_ = true;
      } else {
        emitting_ = false;
      }
    }
  }

  // Clamped at zero because drag 5 with dt 0.3 would otherwise give -0.5 and reverse the motion.
  const float keep = std::max(0.f, 1.f - def_.drag * dt);
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + def_.gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emit(int count) {
  // Particles beyond the room left are dropped, not postponed.
  const int room = def_.maxParticles - static_cast<int>(particles_.size());
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) particles_.push_back(spawn());
}

Particle ParticleSystem::spawn() {
  Random& r = *random_;
  glm::vec3 direction;
  glm::vec3 offset(0.f);
  if (def_.shape == EmitShape::Sphere) {
    const float z = r.value(-1.f, 1.f);
    const float phi = r.value(0.f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    direction = {ring * std::cos(phi), ring * std::sin(phi), z};
    // The cube root spreads points evenly through the volume; a plain draw would crowd the centre.
    offset = direction * (def_.radius * std::cbrt(r.value(0.f, 1.f)));
  } else {
    const glm::vec3 axis = glm::length(def_.coneDirection) > 0.f ? glm::normalize(def_.coneDirection) : glm::vec3(0.f, 1.f, 0.f);
    glm::vec3 u, v;
    basisAround(axis, u, v);
    const float cosMax = std::cos(glm::radians(std::clamp(def_.coneAngle, 0.f, 180.f)));
    // Drawing the cosine evenly spreads directions evenly over the cap; the angle is measured from
    // the axis, so 90 covers a hemisphere.
    const float cosTheta = r.value(cosMax, 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = r.value(0.f, glm::two_pi<float>());
    direction = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
    const float discR = def_.radius * std::sqrt(r.value(0.f, 1.f));
    const float discPhi = r.value(0.f, glm::two_pi<float>());
    offset = (u * std::cos(discPhi) + v * std::sin(discPhi)) * discR;
  }
  Particle p;
  p.position = position_ + offset;
  p.velocity = direction * r.value(def_.speed.x, def_.speed.y) * def_.velocityScale;
  p.lifetime = r.value(def_.lifetime.x, def_.lifetime.y);
  p.size = r.value(def_.size.x, def_.size.y);
  p.brightness = 1.f + r.value(-def_.colorJitter, def_.colorJitter);
  return p;
}

glm::vec4 ParticleSystem::colorOf(const Particle& particle) const {
  const float hold = std::clamp(def_.colorFadeStart, 0.f, 0.999f);
  // With hold 0.5, a life fraction of 0.75 gives t 0.5. Capping hold below 1 avoids dividing by
  // zero.
  const float t = std::max(0.f, lifeFraction(particle) - hold) / (1.f - hold);
  const glm::vec4 c = glm::mix(def_.startColor, def_.endColor, t);
  return {glm::clamp(glm::vec3(c) * particle.brightness, 0.f, 1.f), c.a};
}

float ParticleSystem::sizeOf(const Particle& particle) const {
  const float t = lifeFraction(particle);
  const glm::vec3& k = def_.sizeOverLife;
  const float factor = t < 0.5f ? glm::mix(k.x, k.y, t * 2.f) : glm::mix(k.y, k.z, (t - 0.5f) * 2.f);
  return particle.size * factor;
}

}  // namespace vt::render
