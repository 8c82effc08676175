/*
 * Builds the particle settings of the match effects as plain values. The tinted presets use only
 * the RGB of the given colour and set their own alpha, and each preset fades to alpha 0 so that
 * particles vanish softly.
 */
#include "core/look/effect_presets.hpp"

namespace vt::look::presets {

ParticleSystemDef goalBurst(glm::vec4 color) {
  ParticleSystemDef def;
  def.burstCount = 32;
  def.duration = 0.1f;
  def.lifetime = {0.45f, 0.8f};
  def.speed = {5.f, 10.f};
  def.size = {0.3f, 0.55f};
  def.sizeOverLife = {0.7f, 1.f, 0.3f};
  // Starts 15% of the way to white and ends on the pure colour: red (1, 0, 0) starts as (1, 0.15,
  // 0.15).
  def.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.15f), 1.f);
  def.endColor = glm::vec4(glm::vec3(color), 0.f);
  def.colorFadeStart = 0.55f;
  def.colorJitter = 0.15f;
  def.drag = 3.f;
  def.gravity = {0.f, -4.f, 0.f};
  def.velocityScale = {1.f, 1.f, 0.3f};
  def.radius = 0.2f;
  return def;
}

ParticleSystemDef hitBurst() {
  ParticleSystemDef def;
  def.burstCount = 18;
  def.duration = 0.1f;
  def.lifetime = {0.25f, 0.45f};
  def.speed = {2.5f, 6.f};
  def.size = {0.4f, 0.8f};
  def.sizeOverLife = {1.f, 0.8f, 0.f};
  def.startColor = {1.f, 0.95f, 0.8f, 1.f};
  def.endColor = {1.f, 0.45f, 0.2f, 0.f};
  def.drag = 4.f;
  def.velocityScale = {1.f, 1.f, 0.2f};
  return def;
}

ParticleSystemDef superGlow(glm::vec4 color) {
  ParticleSystemDef def;
  // With no burst, the looping glow comes from the emission rate alone.
  def.burstCount = 0;
  def.emissionRate = 40.f;
  def.duration = 1.f;
  def.looping = true;
  def.lifetime = {0.3f, 0.5f};
  def.speed = {0.3f, 1.2f};
  def.size = {0.5f, 0.9f};
  def.sizeOverLife = {0.4f, 1.f, 0.f};
  def.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f, 0.9f, 0.4f), 0.5f), 0.9f);
  def.endColor = glm::vec4(glm::vec3(color), 0.f);
  def.radius = 0.35f;
  def.velocityScale = {1.f, 1.f, 0.f};
  return def;
}

}  // namespace vt::look::presets
