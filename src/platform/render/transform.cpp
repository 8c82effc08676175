/*
 * Builds rotation and placement matrices from angles or directions. In a product the rightmost
 * factor acts first, so characterWorld scales a point, then turns it with lookRotation, then moves
 * it.
 */
#include "platform/render/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace vt::render {

glm::mat4 eulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  glm::mat4 m(1.f);
  // Each glm::rotate multiplies on the right, so the last call is the first to act on a point.
  m = glm::rotate(m, r.y, {0.f, 1.f, 0.f});
  m = glm::rotate(m, r.x, {1.f, 0.f, 0.f});
  m = glm::rotate(m, r.z, {0.f, 0.f, 1.f});
  return m;
}

glm::mat4 lookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::mat4(1.f);
  const glm::vec3 z = glm::normalize(forward);
  // Taking away the part of up that lies along z leaves the perpendicular rest, which is zero when
  // the two are parallel.
  glm::vec3 y = up - z * glm::dot(up, z);
  if (glm::dot(y, y) < 1e-12f) {
    // Up along forward: any perpendicular will do; pick one that is stable.
    y = std::abs(z.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) - z * z.y : glm::vec3(0.f, 0.f, 1.f) - z * z.z;
  }
  y = glm::normalize(y);
  const glm::vec3 x = glm::cross(y, z);
  glm::mat4 m(1.f);
  m[0] = glm::vec4(x, 0.f);
  m[1] = glm::vec4(y, 0.f);
  m[2] = glm::vec4(z, 0.f);
  return m;
}

glm::mat4 characterWorld(glm::vec3 bodyPosition, float scale) {
  const glm::mat4 place = glm::translate(glm::mat4(1.f), bodyPosition + glm::vec3(0.f, 0.f, 0.5f));
  return place * lookRotation({0.f, -1.f, -0.2f}) * glm::scale(glm::mat4(1.f), glm::vec3(scale));
}

}  // namespace vt::render
