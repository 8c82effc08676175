#pragma once
// The soccer ball: a lit low-poly sphere with darker pentagon patches, and the ball of a match
// scene, which hops towards the camera with a shadow that stays near it.
#include "platform/render/batcher.hpp"

#include <glm/glm.hpp>

#include <cstddef>

namespace vt {
class GameObject;
}

namespace vt::look {

/// How dark the patches are next to the panels, as a factor on the tint.
inline constexpr float kBallPatchShade = 0.3f;

/// Draws a ball of `radius` (world units) under `world` (its position and spin). The panels take
/// `tint`, the patches a darker shade of it. Returns the number of triangles drawn.
std::size_t drawBall(render::Batcher& batcher, const glm::mat4& world, glm::vec4 tint, float radius = 0.5f);

/// How a ball of the scene is drawn: diameter 1 before its object's scale, with a soft shadow.
struct BallLook {
  /// Strength of the shadow under the ball (0 for none).
  float shadowStrength = 0.3f;
  /// A ball lifted towards the camera looks this much bigger per world unit of lift, since an
  /// orthographic view shows no height of its own.
  float liftGrowth = 0.05f;
  /// Share of a ball's lift that moves its shadow along the light; the rest would throw it too
  /// far from the ball to read as its own.
  float shadowLiftShare = 0.12f;
};

/// Draws `ball` (its world transform) in `tint` with its shadow; a ball lifted towards the camera
/// grows a little and its shadow fades.
void drawSceneBall(render::Batcher& batcher, const GameObject& ball, glm::vec4 tint, const BallLook& look);

}  // namespace vt::look
