#pragma once
// Ready-made effect definitions in the game's look; scenes may use or tweak them.
#include "platform/render/particles.hpp"

namespace vt::render::presets {

/// A cheerful burst of coloured sparks where a ball scores.
ParticleSystemDef goalBurst(glm::vec4 color);
/// A short white-hot puff where a ball hits a defender.
ParticleSystemDef hitBurst();
/// A steady glow that follows a super ball (looping).
ParticleSystemDef superGlow(glm::vec4 color);

}  // namespace vt::render::presets
