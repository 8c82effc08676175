/*
 * Converts between world units and pixels by a linear scale about the camera's x and y. Pixel y
 * grows downwards, hence the flipped sign in both conversions; apart from rounding, each undoes
 * the other.
 */
#include "platform/render/camera.hpp"

namespace vt::render {

Camera Camera::forViewport(glm::vec3 position, float orthoHalfHeight, glm::ivec2 viewport) {
  Camera camera;
  camera.position = position;
  camera.orthoHalfHeight = orthoHalfHeight;
  camera.viewport = viewport;
  // A height of zero or less gets aspect 1 instead of a division by zero.
  camera.aspect = viewport.y > 0 ? static_cast<float>(viewport.x) / static_cast<float>(viewport.y) : 1.f;
  return camera;
}

Rect Camera::visibleRect() const {
  return Rect::fromCenter(glm::vec2(position), {visibleWidth(), visibleHeight()});
}

glm::vec3 Camera::worldToPixel(glm::vec3 world) const {
  const glm::vec2 size(viewport);
  const float u = (world.x - position.x) / visibleWidth() + 0.5f;
  // With a visible height of 20, a point 5 above the camera gives v = 0.25, pixel 240 of 960.
  const float v = 0.5f - (world.y - position.y) / visibleHeight();
  return {u * size.x, v * size.y, world.z};
}

glm::vec3 Camera::pixelToWorld(glm::vec2 pixel, float z) const {
  const glm::vec2 size(viewport);
  const float x = (pixel.x / size.x - 0.5f) * visibleWidth() + position.x;
  const float y = (0.5f - pixel.y / size.y) * visibleHeight() + position.y;
  return {x, y, z};
}

}  // namespace vt::render
