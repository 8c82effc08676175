#pragma once
// The pose of a character model: "Running" swings its joints, any other state holds the rest pose.
#include "platform/render/model_asset.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace vt::render {

/// What the model's animation controller is doing.
struct AnimationState {
  /// Named state; "Running" runs, anything else (or empty) stands idle.
  std::string state;
  /// The "Speed_f" parameter: strides scale with it (0.6 in a match).
  float speed = 0.f;
  /// Seconds since the state started.
  float time = 0.f;
};

/// The state name that plays the run cycle.
inline constexpr const char* kRunningState = "Running";

/// Model-space matrix of every joint of `model` in `state`, by joint index.
std::vector<glm::mat4> computePose(const ModelAsset& model, const AnimationState& state);

}  // namespace vt::render
