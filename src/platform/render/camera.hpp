#pragma once
// The orthographic world camera: looks along +z from negative z, x right, y up.
#include "platform/render/rect.hpp"

#include <glm/glm.hpp>

namespace vt::render {

struct Camera {
  /// World position; only x and y move the view, z just has to be in front of everything.
  glm::vec3 position{0.f, 0.f, -10.f};
  /// Half the visible height, in world units.
  float orthoHalfHeight = 10.f;
  /// Visible width over visible height.
  float aspect = 9.f / 16.f;
  /// Size of the target in pixels.
  glm::ivec2 viewport{540, 960};

  /// A camera whose aspect follows the viewport, so nothing is stretched.
  static Camera forViewport(glm::vec3 position, float orthoHalfHeight, glm::ivec2 viewport);

  /// Visible height in world units (2 × orthoHalfHeight).
  float visibleHeight() const { return 2.f * orthoHalfHeight; }
  /// Visible width in world units.
  float visibleWidth() const { return visibleHeight() * aspect; }
  /// The world rectangle the camera shows.
  Rect visibleRect() const;
  /// Pixels per world unit along y (and along x when the aspect matches the viewport).
  float pixelsPerUnit() const { return static_cast<float>(viewport.y) / visibleHeight(); }

  /// World point to (pixel x, pixel y with y down from the top, depth = world z).
  glm::vec3 worldToPixel(glm::vec3 world) const;
  /// Pixel position (y down) back to the world point at depth `z`.
  glm::vec3 pixelToWorld(glm::vec2 pixel, float z = 0.f) const;
};

}  // namespace vt::render
