// The pitch, the goal and the goal mouth, drawn into a memory surface.
#include "core/look/goal.hpp"
#include "core/look/pitch.hpp"
#include "platform/engine/offscreen_target.hpp"

#include <gtest/gtest.h>

namespace vt::look {
namespace {

using render::Batcher;
using render::Camera;
using render::Rect;

// Draws the pitch, a goal mouth and a goal through one batcher and probes single pixels for colour
// and brightness. The fixture draws and flushes the pitch, then opens a second batch, so a test
// finds the pitch already on the canvas and puts its own shapes on top. Those shapes must be
// flushed before they are sampled.
int brightness(glm::ivec4 c) { return (c.r + c.g + c.b) / 3; }

// World [-5, 5] x [-10, 10] on a 200 x 400 canvas, twenty pixels a unit, with the pitch drawn.
class PitchGoalTest : public ::testing::Test {
 protected:
  // The batcher takes the canvas's renderer, so canvas_ must stay declared before batcher_.
  PitchGoalTest() : canvas_({200, 400}), batcher_(canvas_.renderer()) {
    batcher_.begin(camera_);
    pitch_.area = camera_.visibleRect();
    pitch_.stripes = 2;
    // Without a vignette, brightness differences between probes come from the stripes, lines and
    // shapes alone.
    pitch_.vignette = 0.f;
    // At twenty pixels a unit the lines are four pixels wide, enough for a single-pixel probe to
    // hit.
    pitch_.lineWidth = 0.2f;
    pitch_.halfwayY = -5.f;
    pitch_.goalLineY = 8.f;
    drawPitch(batcher_, pitch_);
    batcher_.flush();
    batcher_.begin(camera_);
  }

  glm::ivec4 at(float x, float y) {
    // For example, (2.5, -8) lands on pixel (150, 360), since pixel rows count down from y 10.
    const glm::vec3 p = camera_.worldToPixel({x, y, 0.f});
    return canvas_.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  const Camera camera_ = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {200, 400});
  OffscreenTarget canvas_;
  Batcher batcher_;
  PitchDef pitch_;
};

TEST_F(PitchGoalTest, PitchHasTwoToneStripesAndWhiteLines) {
  const glm::ivec4 lower = at(2.5f, -8.f), upper = at(2.5f, 2.f);
  EXPECT_GT(lower.g, lower.r + 40);
  EXPECT_GT(upper.g, upper.r + 40);
  EXPECT_GT(lower.g, upper.g + 8) << "the bottom band is the light one";
  EXPECT_GT(brightness(at(2.5f, -5.f)), 220) << "halfway line";
  EXPECT_GT(brightness(at(0.f, -5.f + pitch_.centreCircleRadius)), 220) << "centre circle";
  EXPECT_GT(brightness(at(2.f, 8.f - 0.1f)), 220) << "goal line";
  EXPECT_GT(brightness(at(0.f, 8.f - pitch_.penaltySpot)), 200) << "penalty spot";
}

TEST_F(PitchGoalTest, GoalMouthIsTintedAndGoalShowsFrameNetAndShadow) {
  const glm::ivec4 grass = at(-3.f, 2.f);
  drawGoalMouth(batcher_, Rect::fromCenter({0.f, 4.f}, {3.f, 0.6f}), {1.f, 0.1f, 0.1f, 1.f});
  GoalDef goal;
  goal.rect = {{-2.f, 6.f}, {2.f, 9.f}};
  goal.netSpacing = 0.5f;
  goal.cordWidth = 0.15f;
  drawGoal(batcher_, goal);
  batcher_.flush();

  const glm::ivec4 mouth = at(0.f, 4.f);
  EXPECT_GT(mouth.r, mouth.g + 60);
  EXPECT_GT(mouth.r, mouth.b + 60);
  EXPECT_GT(brightness(at(1.f, 6.f)), 200) << "crossbar";
  EXPECT_GT(brightness(at(-2.f, 7.5f)), 200) << "side of the frame";
  // Cords every 0.5 from the goal's corner put one at x -1, while y 7.25 lies midway between two
  // crossing cords. The next probe, at x -0.75, is the centre of a hole.
  EXPECT_GT(brightness(at(-1.f, 7.25f)), brightness(grass) + 40) << "net cord";
  EXPECT_LT(brightness(at(-0.75f, 7.25f)), brightness(at(-1.f, 7.25f)) - 30) << "between the cords";
  // The key light comes from the upper left, so the raised crossbar's shadow falls below and right.
  const glm::vec3 direction = glm::normalize(batcher_.light().direction);
  // Dividing by z scales the light's sideways travel to the crossbar's height: a direction in the
  // ratio (1, -1, 2) and a height of 1 would shift the shadow by (0.5, -0.5).
  const glm::vec2 shadow = glm::vec2(0.f, 6.f) + glm::vec2(direction) * (goal.height / direction.z);
  EXPECT_LT(brightness(at(shadow.x, shadow.y)), brightness(grass) - 10) << "crossbar shadow";
}

}  // namespace
}  // namespace vt::look
