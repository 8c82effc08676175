#include "platform/render/ball.hpp"

#include "platform/render/batcher.hpp"
#include "platform/render/color.hpp"
#include "platform/render/mesh.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace vt::render {

std::size_t drawBall(Batcher& batcher, const glm::mat4& world, glm::vec4 tint, float radius) {
  static const Mesh ball = makeSoccerBall();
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

}  // namespace vt::render
