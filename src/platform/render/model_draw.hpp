#pragma once
// Draws a character model as one sorted group of lit triangles.
#include "platform/render/animation.hpp"
#include "platform/render/lighting.hpp"
#include "platform/render/model_asset.hpp"

#include <SDL2/SDL_pixels.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vt::render {

class Batcher;

/// Draws `model` posed by `animation` under `world` (model space to world space).
/// Returns the number of triangles that faced the camera.
std::size_t drawModel(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation);

/// Draws models as drawModel does, but models in the same pose and turn (the defenders of a ring
/// run in step and face one way) share their posing, culling, part order and shading: only where
/// they stand differs, and that is added last. Keep one per target; call endFrame() after each frame.
class ModelDrawer {
 public:
  ModelDrawer();
  ~ModelDrawer();
  ModelDrawer(const ModelDrawer&) = delete;
  ModelDrawer& operator=(const ModelDrawer&) = delete;

  /// Draws `model` like drawModel; returns the number of triangles that faced the camera.
  std::size_t draw(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation);
  /// Closes a frame: forgets the shapes that were not drawn in it.
  void endFrame();

  /// Posed shapes held now.
  std::size_t shapeCount() const { return shapes_.size(); }
  /// Shapes posed since creation; a model drawn again in the same pose and turn makes none.
  std::uint64_t shapesMade() const { return made_; }

  /// One model posed, turned and shaded, without its place: triangles in drawing order.
  struct Shape;

 private:
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace vt::render
