/*
 * Computes sprite bounds in world space and keeps time for animators and particle emitters. Both
 * update methods add the scene clock's frame delta, while Play and Stop only reset the state those
 * updates advance.
 */
#include "platform/scene/render_components.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

#include <algorithm>

namespace vt {

std::pair<glm::vec2, glm::vec2> SpriteRenderer::worldBounds() const {
  const glm::mat4& m = gameObject().worldMatrix();
  glm::vec2 lo(1e30f), hi(-1e30f);
  const glm::vec2 h = size * 0.5f;
  // All four corners are needed because rotation can make any of them extreme: a 2 by 2 sprite
  // turned 45 degrees is about 2.83 wide.
  for (const glm::vec2 corner : {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(-h.x, h.y), glm::vec2(h.x, h.y)}) {
    const glm::vec2 w(m * glm::vec4(corner, 0.f, 1.f));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {lo, hi};
}

float SpriteRenderer::worldWidth() const {
  const auto [lo, hi] = worldBounds();
  return hi.x - lo.x;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  state_ = state;
  stateTime_ = normalizedTime;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

void Animator::update() { stateTime_ += static_cast<float>(scene().clock().deltaTime()); }

void ParticleEmitter::Play() {
  playing_ = true;
  everPlayed_ = true;
  time_ = 0;
  sinceStop_ = 1e9f;
  ++playCount_;
}

void ParticleEmitter::Stop() {
  // A repeated Stop must not restart the wait for the last particles.
  if (!playing_) return;
  playing_ = false;
  sinceStop_ = 0;
}

bool ParticleEmitter::isStopped() const {
  if (playing_) return false;
  return sinceStop_ >= maxLifetime;
}

void ParticleEmitter::update() {
  const float dt = static_cast<float>(scene().clock().deltaTime());
  if (playing_) {
    time_ += dt;
    // A one-shot play stops by itself once it has emitted for its duration.
    if (!looping && time_ >= duration) {
      playing_ = false;
      // Carries the overshoot over: with duration 0.5 and time_ at 0.52, the particles have
      // already aged 0.02 since emission ended.
      sinceStop_ = time_ - duration;
    }
  } else {
    sinceStop_ += dt;
  }
}

}  // namespace vt
