/*
 * Builds one matrix per joint from its position, its rest rotation and, while running, a sine
 * swing about the X axis, each chained onto its parent's matrix. Nothing is kept between calls.
 */
#include "platform/render/animation.hpp"

#include "platform/render/transform.hpp"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace vt::render {

std::vector<glm::mat4> computePose(const ModelAsset& model, const AnimationState& state) {
  const bool running = state.state == kRunningState;
  const float stride = state.time * state.speed * model.strideRate;
  std::vector<glm::mat4> pose(model.joints.size(), glm::mat4(1.f));
  for (std::size_t i = 0; i < model.joints.size(); ++i) {
    const Joint& joint = model.joints[i];
    glm::vec3 position = joint.position;
    float angle = 0.f;
    if (running) {
      // Phase counts in whole cycles: at stride 0.25, phase 0 gives a wave of 1 and phase 0.5
      // gives -1, so such joints swing opposite each other.
      const float wave = std::sin(glm::two_pi<float>() * (stride + joint.run.phase));
      angle = joint.run.offset + joint.run.swing * (joint.run.oneSided ? std::max(0.f, wave) : wave);
      // Highest when the legs pass each other, i.e. where the swing crosses zero.
      const float lift = std::cos(glm::two_pi<float>() * (stride + joint.run.phase));
      position.y += joint.run.bob * lift * lift;
    }
    glm::mat4 local = glm::translate(glm::mat4(1.f), position) * eulerDegrees(joint.rest);
    if (angle != 0.f) local = glm::rotate(local, glm::radians(angle), {1.f, 0.f, 0.f});
    // Reads the parent's finished matrix, so parents must precede their children in model.joints.
    pose[i] = joint.parent < 0 ? local : pose[static_cast<std::size_t>(joint.parent)] * local;
  }
  return pose;
}

}  // namespace vt::render
