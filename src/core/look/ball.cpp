#include "core/look/ball.hpp"

#include "platform/render/color.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/shapes.hpp"
#include "platform/scene/game_object.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace vt::look {

using namespace render;

namespace {

// How far towards the camera a ball may sit and still count as lying on the pitch.
constexpr float kRestingLift = 0.25f;

float largestScale(const GameObject& object) {
  const glm::vec3 s = glm::abs(object.lossyScale());
  return std::max({s.x, s.y, s.z});
}

}  // namespace

std::size_t drawBall(Batcher& batcher, const glm::mat4& world, glm::vec4 tint, float radius) {
  static const Mesh ball = makePatchedSphere();
  GroupDef group;
  group.anchor = glm::vec3(world[3]);
  // A closed convex mesh with its back faces culled never overlaps itself.
  group.sortTriangles = false;
  batcher.beginGroup(group);
  const std::array<Surface, 2> surfaces = {{
      {tint, 0.55f, 28.f},
      {shade(tint, kBallPatchShade), 0.35f, 28.f},
  }};
  return submitMesh(batcher, ball, world * glm::scale(glm::mat4(1.f), glm::vec3(radius)), surfaces);
}

void drawSceneBall(Batcher& batcher, const GameObject& ball, glm::vec4 tint, const BallLook& look) {
  const glm::vec3 position = ball.position();
  const float radius = 0.5f * largestScale(ball);
  // Balls on the pitch sit at about z = 0; only a hop towards the camera counts as lift.
  const float lift = std::max(0.f, -position.z - kRestingLift);
  if (look.shadowStrength > 0) {
    const glm::vec3 shadowFrom(position.x, position.y, -lift * look.shadowLiftShare);
    drawShadow(batcher, shadowFrom, radius * (1.f + 0.08f * lift), look.shadowStrength / (1.f + 0.25f * lift));
  }
  const glm::mat4 grown = ball.worldMatrix() * glm::scale(glm::mat4(1.f), glm::vec3(1.f + look.liftGrowth * lift));
  drawBall(batcher, grown, tint, 0.5f);
}

}  // namespace vt::look
