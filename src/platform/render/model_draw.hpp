#pragma once
// Draws a character model as one sorted group of lit triangles.
#include "platform/render/animation.hpp"
#include "platform/render/model_asset.hpp"

#include <glm/glm.hpp>

namespace vt::render {

class Batcher;

/// Draws `model` posed by `animation` under `world` (model space to world space).
/// Returns the number of triangles that faced the camera.
std::size_t drawModel(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation);

}  // namespace vt::render
