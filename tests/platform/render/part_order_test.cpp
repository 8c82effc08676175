#include "platform/render/part_order.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace vt::render {
namespace {

std::vector<MeshTriangle> facingPart(const Mesh& mesh, const glm::mat4& world) {
  std::vector<MeshTriangle> out;
  appendFacingCamera(mesh, world, out);
  return out;
}

TEST(PartOrder, ThinDecalOnATiltedFaceDrawsAfterItThoughItsMiddleIsFarther) {
  // A big slab leaning back steeply, and a small tag lying just in front of its lower end.
  const glm::mat4 tilt = glm::rotate(glm::mat4(1.f), glm::radians(-70.f), {1.f, 0.f, 0.f});
  const auto slab = facingPart(makeBox({2.f, 2.f, 0.2f}), tilt);
  const glm::mat4 tagPlace = tilt * glm::translate(glm::mat4(1.f), {0.f, -0.8f, -0.12f});
  const auto tag = facingPart(makeBox({0.3f, 0.3f, 0.02f}), tagPlace);

  const float slabDepth = 0.f;
  const float tagDepth = (tagPlace * glm::vec4(0.f, 0.f, 0.f, 1.f)).z;
  ASSERT_GT(tagDepth, slabDepth) << "the test needs the tag's middle behind the slab's";

  const PartView parts[] = {{tag, tagDepth}, {slab, slabDepth}};
  EXPECT_EQ(orderFarToNear(parts), (std::vector<std::size_t>{1, 0}));
}

TEST(PartOrder, PartsThatDoNotOverlapGoFarToNear) {
  const Mesh cube = makeBox(glm::vec3(1.f));
  const auto left = facingPart(cube, glm::translate(glm::mat4(1.f), {-3.f, 0.f, -1.f}));
  const auto middle = facingPart(cube, glm::translate(glm::mat4(1.f), {0.f, 0.f, 2.f}));
  const auto right = facingPart(cube, glm::translate(glm::mat4(1.f), {3.f, 0.f, 0.f}));
  const PartView parts[] = {{left, -1.f}, {middle, 2.f}, {right, 0.f}};
  EXPECT_EQ(orderFarToNear(parts), (std::vector<std::size_t>{1, 2, 0}));
}

TEST(PartOrder, OverlapDecidesEvenAgainstADeeperMiddle) {
  // A long bar reaching towards the camera, partly in front of a small cube whose middle is nearer.
  const auto bar = facingPart(makeBox({0.4f, 0.4f, 6.f}), glm::translate(glm::mat4(1.f), {0.f, 0.f, 0.f}));
  const auto cube = facingPart(makeBox(glm::vec3(0.5f)), glm::translate(glm::mat4(1.f), {0.f, 0.f, 3.5f}));
  // Fallback depths say the cube is nearer; the overlap says the bar covers it.
  const PartView parts[] = {{bar, 1.f}, {cube, -1.f}};
  EXPECT_EQ(orderFarToNear(parts), (std::vector<std::size_t>{1, 0}));
}

}  // namespace
}  // namespace vt::render
