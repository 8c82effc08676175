/*
 * Checks the camera's mapping between world points and window pixels, in both directions. One test
 * sends points through worldToPixel and back through pixelToWorld for several views; the other
 * pins the mapping to numbers worked out by hand for a single portrait view. World y grows upwards
 * and pixel y downwards.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

TEST(Camera, PixelsRoundTripToTheSameWorldPoint) {
  const Camera cameras[] = {
      Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {540, 960}),
      Camera::forViewport({3.5f, -2.f, -10.f}, 6.f, {1080, 1920}),
      Camera::forViewport({-1.f, 7.f, -4.f}, 2.5f, {200, 200}),
  };
  const glm::vec3 points[] = {{0.f, 0.f, 0.f}, {4.f, -9.f, 0.5f}, {-5.6f, 9.9f, -3.f}, {12.f, 30.f, 1.f}};
  for (const Camera& camera : cameras) {
    for (const glm::vec3& p : points) {
      const glm::vec3 pixel = camera.worldToPixel(p);
      // Depth passes through unchanged, which is why pixel.z can be handed back to pixelToWorld.
      EXPECT_FLOAT_EQ(pixel.z, p.z);
      const glm::vec3 back = camera.pixelToWorld(glm::vec2(pixel), pixel.z);
      EXPECT_NEAR(back.x, p.x, 1e-4f);
      EXPECT_NEAR(back.y, p.y, 1e-4f);
      EXPECT_FLOAT_EQ(back.z, p.z);
    }
  }
}

TEST(Camera, MapsTheVisibleRectangleOntoTheViewportWithYDown) {
  const Camera camera = Camera::forViewport({1.f, 2.f, -10.f}, 10.f, {540, 960});
  EXPECT_FLOAT_EQ(camera.aspect, 540.f / 960.f);
  EXPECT_FLOAT_EQ(camera.visibleWidth(), 20.f * 540.f / 960.f);
  // A half height of 10 shows 20 units over 960 pixels: 960 / 20 = 48.
  EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 48.f);

  const Rect view = camera.visibleRect();
  // The top left pixel comes from the largest world y, since the y axis flips.
  const glm::vec3 topLeft = camera.worldToPixel({view.min.x, view.max.y, 0.f});
  const glm::vec3 bottomRight = camera.worldToPixel({view.max.x, view.min.y, 0.f});
  const glm::vec3 middle = camera.worldToPixel({1.f, 2.f, 0.f});
  EXPECT_NEAR(topLeft.x, 0.f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0.f, 1e-3f);
  EXPECT_NEAR(bottomRight.x, 540.f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, 960.f, 1e-3f);
  EXPECT_NEAR(middle.x, 270.f, 1e-3f);
  EXPECT_NEAR(middle.y, 480.f, 1e-3f);
  // One world unit up is 48 pixels towards the top of the window.
  EXPECT_NEAR(camera.worldToPixel({1.f, 3.f, 0.f}).y, 432.f, 1e-3f);
}

}  // namespace
}  // namespace vt::render
