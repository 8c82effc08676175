#pragma once
// Back-to-front order of the convex parts of one model, decided where the parts overlap on the
// screen rather than by their centres: a thin stripe on a shirt, or a sleeve half behind the body,
// sorts right in any view.
#include "platform/render/mesh.hpp"

#include <span>
#include <vector>

namespace vt::render {

struct PartView {
  /// The part's world-space triangles that face the camera.
  std::span<const MeshTriangle> triangles;
  /// Depth of the part's middle; decides between parts whose overlap cannot be probed.
  float depth = 0.f;
};

/// Indices of `parts` in drawing order, far to near. The camera looks along +z, so a part that is
/// hit first by a ray along +z through a shared screen point is nearer and draws later.
std::vector<std::size_t> orderFarToNear(std::span<const PartView> parts);

}  // namespace vt::render
