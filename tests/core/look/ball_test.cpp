// The soccer ball on its own, drawn into a memory surface.
#include "core/look/ball.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/batcher.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace vt::look {
namespace {

using render::Batcher;
using render::Camera;

// What the surface holds before anything is drawn.
constexpr glm::ivec4 kBackground{0, 0, 0, 0};

// One ball of radius 1 filling the middle of a 200 x 200 canvas that shows world [-2, 2].
class BallTest : public ::testing::Test {
 protected:
  BallTest() : canvas_({200, 200}), batcher_(canvas_.renderer()) {
    batcher_.begin(Camera::forViewport({0.f, 0.f, -10.f}, 2.f, {200, 200}));
  }

  void draw(glm::vec4 tint) {
    drawBall(batcher_, glm::mat4(1.f), tint, 1.f);
    batcher_.flush();
  }

  OffscreenTarget canvas_;
  Batcher batcher_;
};

TEST_F(BallTest, RedBallIsRedInTheMiddleAndLeavesTheCornersAlone) {
  draw({1.f, 0.f, 0.f, 1.f});
  const glm::ivec4 middle = canvas_.pixel(100, 100);
  EXPECT_GT(middle.r, 2 * middle.g) << middle.r << "," << middle.g << "," << middle.b;
  EXPECT_GT(middle.r, 2 * middle.b);
  EXPECT_GT(middle.r, 60);
  for (const glm::ivec2 corner : {glm::ivec2(2, 2), glm::ivec2(197, 2), glm::ivec2(2, 197), glm::ivec2(197, 197)}) {
    EXPECT_EQ(canvas_.pixel(corner.x, corner.y), kBackground);
  }
}

TEST_F(BallTest, WhiteBallShowsLightPanelsAndDarkPatches) {
  draw(glm::vec4(1.f));
  int light = 0, dark = 0;
  for (int y = 60; y <= 140; y += 4) {
    for (int x = 60; x <= 140; x += 4) {
      const glm::ivec4 c = canvas_.pixel(x, y);
      const int brightness = (c.r + c.g + c.b) / 3;
      if (brightness > 170) ++light;
      if (brightness < 90) ++dark;
    }
  }
  EXPECT_GT(light, 40);
  EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace vt::look
