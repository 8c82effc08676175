/*
 * Adds wrapped diffuse light, ambient light and an optional highlight into one colour, clamping
 * only the final sum and passing alpha through.
 */
#include "platform/render/lighting.hpp"

#include <algorithm>
#include <cmath>

namespace vt::render {

glm::vec4 shadePoint(const Light& light, const Surface& surface, glm::vec3 normal) {
  const glm::vec3 toLight = -glm::normalize(light.direction);
  const glm::vec3 n = glm::normalize(normal);
  const float lambert = glm::dot(n, toLight);
  // Wrap lets light reach past side-on faces: at 0.35, a lambert of 0 still gives 0.35 / 1.35,
  // about 0.26.
  const float diffuse = std::max(0.f, (lambert + light.wrap) / (1.f + light.wrap));
  glm::vec3 rgb = glm::vec3(surface.color) * (light.ambient + light.keyColor * diffuse);
  if (surface.specular > 0.f) {
    // The camera looks along +z, so every surface sees it towards -z.
    const glm::vec3 halfway = glm::normalize(toLight + glm::vec3(0.f, 0.f, -1.f));
    // A negative dot product becomes 0 first, since pow of a negative base with a fractional
    // exponent is not a number.
    const float highlight = std::pow(std::max(0.f, glm::dot(n, halfway)), surface.shininess);
    rgb += light.keyColor * (surface.specular * highlight);
  }
  return {glm::clamp(rgb, 0.f, 1.f), surface.color.a};
}

}  // namespace vt::render
