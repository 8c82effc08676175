#pragma once
// The soccer ball: a lit low-poly sphere with darker pentagon patches.
#include <glm/glm.hpp>

namespace vt::render {

class Batcher;

/// How dark the patches are next to the panels, as a factor on the tint.
inline constexpr float kBallPatchShade = 0.3f;

/// Draws a ball of `radius` (world units) under `world` (its position and spin). The panels take
/// `tint`, the patches a darker shade of it. Returns the number of triangles drawn.
std::size_t drawBall(Batcher& batcher, const glm::mat4& world, glm::vec4 tint, float radius = 0.5f);

}  // namespace vt::render
