#pragma once
// How lit triangles are shaded: one directional key light plus ambient.
#include <glm/glm.hpp>

namespace vt::render {

struct Light {
  /// Direction the key light travels, towards the scene (normalised on use). The default comes from
  /// the upper left, in front of the camera, so shadows fall down and to the right.
  glm::vec3 direction{0.45f, -0.55f, 0.7f};
  /// Colour and strength of the key light.
  glm::vec3 keyColor{0.78f, 0.75f, 0.68f};
  /// Light that reaches every face, whatever its direction.
  glm::vec3 ambient{0.42f, 0.45f, 0.52f};
  /// How far the key light wraps past the terminator (0 hard, 1 very soft); soft reads better small.
  float wrap = 0.35f;
};

/// What a lit triangle is made of.
struct Surface {
  /// Base colour; alpha below 1 blends.
  glm::vec4 color{1.f};
  /// Strength of the key light's highlight (0 for matte cloth and skin).
  float specular = 0.f;
  /// Tightness of the highlight.
  float shininess = 24.f;
};

/// The colour of a surface point with normal `normal` (world space) under `light`.
glm::vec4 shadePoint(const Light& light, const Surface& surface, glm::vec3 normal);

}  // namespace vt::render
