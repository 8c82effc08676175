/*
 * Turns each particle into a camera-facing square of two textured triangles and hands it to the
 * batcher. An optional halo pass goes first, then the particles' own sprites with their cores,
 * each pass in its own group. A group must be open before sprites are added, so openGroup's result
 * gates each pass.
 */
#include "platform/render/particle_draw.hpp"

namespace vt::render {
namespace {

constexpr glm::vec2 kUv[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};

void sprite(Batcher& batcher, glm::vec3 center, float radius, glm::vec4 color) {
  const glm::vec3 c[4] = {center + glm::vec3(-radius, -radius, 0.f), center + glm::vec3(radius, -radius, 0.f),
                          center + glm::vec3(radius, radius, 0.f), center + glm::vec3(-radius, radius, 0.f)};
  batcher.addFlat({c[0], c[1], c[2]}, {color, color, color}, {kUv[0], kUv[1], kUv[2]});
  batcher.addFlat({c[0], c[2], c[3]}, {color, color, color}, {kUv[0], kUv[2], kUv[3]});
}

// With no texture this opens nothing and returns false: a missing halo texture skips only the
// halo, a missing sprite texture ends the draw.
bool openGroup(Batcher& batcher, const ParticleSystem& system, Layer layer, SDL_Texture* texture, Blend blend) {
  if (!texture) return false;
  GroupDef group;
  group.layer = layer;
  group.anchor = system.position();
  group.texture = texture;
  group.blend = blend;
  batcher.beginGroup(group);
  return true;
}

}  // namespace

void drawParticles(Batcher& batcher, const ParticleSystem& system, const ParticleStyle& style) {
  if (system.particles().empty()) return;
  if (style.halo > 0.f && openGroup(batcher, system, style.layer, batcher.softDotTexture(), Blend::Additive)) {
    for (const Particle& p : system.particles()) {
      const glm::vec4 color = system.colorOf(p);
      // Size is a full width, hence the half: size 0.4 with halo 3 gives radius 0.6.
      sprite(batcher, p.position, system.sizeOf(p) * 0.5f * style.halo, {glm::vec3(color), color.a * 0.6f});
    }
  }
  SDL_Texture* texture = style.look == ParticleLook::Solid ? batcher.roundDotTexture() : batcher.softDotTexture();
  if (!openGroup(batcher, system, style.layer, texture, style.blend)) return;
  for (const Particle& p : system.particles()) {
    const glm::vec4 color = system.colorOf(p);
    const float radius = system.sizeOf(p) * 0.5f;
    if (radius <= 0.f || color.a <= 0.f) continue;
    sprite(batcher, p.position, radius, color);
    if (style.core > 0.f) {
      // Mixes 70% towards white, so a channel of 0.5 becomes 0.85; alpha is kept.
      const glm::vec4 white(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.7f), color.a);
      // Slightly nearer, so sorting keeps the core on top of its own sprite.
      sprite(batcher, p.position - glm::vec3(0.f, 0.f, 0.001f), radius * style.core, white);
    }
  }
}

}  // namespace vt::render
