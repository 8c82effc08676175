#pragma once
// The match's effects: the goal burst, the defender hit and the super ball's glow.
#include "platform/render/particles.hpp"

namespace vt::look::presets {

using render::ParticleSystemDef;

/// A cheerful burst of coloured sparks where a ball scores.
ParticleSystemDef goalBurst(glm::vec4 color);
/// A short white-hot puff where a ball hits a defender.
ParticleSystemDef hitBurst();
/// A steady glow that follows a super ball (looping).
ParticleSystemDef superGlow(glm::vec4 color);

}  // namespace vt::look::presets
