#pragma once
// Draws particles as round sprites facing the camera.
#include "platform/render/batcher.hpp"
#include "platform/render/particles.hpp"

namespace vt::render {

enum class ParticleLook {
  Soft,   ///< a blurry glow that fades from the centre
  Solid,  ///< a crisp disc with a smooth rim (confetti, sparks)
};

struct ParticleStyle {
  /// The sprite's shape.
  ParticleLook look = ParticleLook::Soft;
  /// Additive glows brighten what is behind; alpha sprites cover it.
  Blend blend = Blend::Additive;
  /// The pass the sprites draw in (World sorts them among the models by the emitter's position).
  Layer layer = Layer::World;
  /// A smaller, whiter core in each sprite, as a share of its size (0 for none).
  float core = 0.f;
  /// An additive soft halo behind each sprite, as a multiple of its size (0 for none).
  float halo = 0.f;
};

/// Draws every living particle of `system`, in a group of its own (two with a halo).
void drawParticles(Batcher& batcher, const ParticleSystem& system, const ParticleStyle& style = {});

}  // namespace vt::render
