#include "platform/render/model_draw.hpp"

#include "platform/render/batcher.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/part_order.hpp"

namespace vt::render {

std::size_t drawModel(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation) {
  const std::vector<glm::mat4> pose = computePose(model, animation);

  // Every part's camera-facing triangles, kept side by side so the parts can be ordered first.
  std::vector<MeshTriangle> triangles;
  std::vector<std::size_t> firstOf(model.parts.size() + 1, 0);
  std::vector<float> depthOf(model.parts.size(), 0.f);
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    const glm::mat4 partWorld = world * pose[static_cast<std::size_t>(part.joint)];
    firstOf[i] = triangles.size();
    appendFacingCamera(part.mesh, partWorld, triangles);
    depthOf[i] = (partWorld * glm::vec4(part.center, 1.f)).z;
  }
  firstOf[model.parts.size()] = triangles.size();

  std::vector<PartView> views(model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    views[i].triangles = std::span<const MeshTriangle>(triangles).subspan(firstOf[i], firstOf[i + 1] - firstOf[i]);
    views[i].depth = depthOf[i];
  }

  GroupDef group;
  group.anchor = glm::vec3(world * glm::vec4(model.center(), 1.f));
  // Parts are convex with their back faces gone, so within a part nothing overlaps.
  group.sortTriangles = false;
  batcher.beginGroup(group);
  std::size_t drawn = 0;
  for (const std::size_t i : orderFarToNear(views)) {
    const ModelPart& part = model.parts[i];
    drawn += submitWorldTriangles(batcher, views[i].triangles, part.mesh.smooth, {&part.surface, 1});
  }
  return drawn;
}

}  // namespace vt::render
