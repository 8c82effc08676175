// The soft shadow under an object, on a plain ground.
#include "platform/render/batcher.hpp"
#include "platform/render/shapes.hpp"
#include "platform/render/software_canvas.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

int brightness(glm::ivec3 c) { return (c.r + c.g + c.b) / 3; }

TEST(ShadowTest, ShadowDarkensTheGroundUnderAndBesideItsObject) {
  // World [-5, 5] x [-10, 10] on a 200 x 400 canvas, twenty pixels a unit.
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {200, 400});
  testing::SoftwareCanvas canvas(200, 400);
  const glm::ivec3 ground{90, 170, 70};
  canvas.clear(ground);
  auto at = [&](float x, float y) {
    const glm::vec3 p = camera.worldToPixel({x, y, 0.f});
    return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };

  Batcher batcher(canvas.renderer());
  batcher.begin(camera);
  drawShadow(batcher, {-2.5f, 3.f, kGroundZ}, 0.8f, 0.5f);
  batcher.flush();

  EXPECT_LT(brightness(at(-2.5f, 3.f)), brightness(ground) - 20);
  EXPECT_LT(brightness(at(-2.5f + 0.5f, 3.f)), brightness(ground)) << "softly beside it too";
  EXPECT_EQ(at(2.5f, 3.f), ground) << "the rest of the ground is untouched";
}

}  // namespace
}  // namespace vt::render
