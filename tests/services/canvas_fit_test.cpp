// The canvas fitted to the window's shape at launch and on every change of it.
#include "services/canvas_fit.hpp"

#include <gtest/gtest.h>

#include "platform/ui/canvas.hpp"

namespace vt {
namespace {

using ui::Canvas;

TEST(CanvasFit, FitsByHeightOnlyOnRelativelyWiderScreens) {
  struct Case {
    int width, height;
    float match;
  };
  const Case cases[] = {
      {1536, 2048, 1},  // tablet in portrait: 1.33 < 1.78
      {1080, 2400, 0},  // tall phone
      {1080, 1920, 0},  // exactly the reference ratio
      {540, 960, 0},    // the same ratio, smaller
      {1920, 1080, 1},  // landscape desktop window
  };
  for (const Case& c : cases) {
    Canvas canvas({.match = 0.5f});
    CanvasFit fit;
    fit.Start(canvas, c.width, c.height);
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(canvas.match(), c.match);
    EXPECT_EQ(fit.GameCanvas, &canvas);
    EXPECT_FLOAT_EQ(fit.SystemNum, static_cast<float>(c.height) / static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(fit.CanvasNum, 1920.f / 1080.f);
  }
  Canvas canvas;
  CanvasFit fit;
  fit.Start(canvas, 1080, 1920);
  fit.SetMatch1();
  EXPECT_EQ(canvas.match(), 1);
  fit.SetMatch0();
  EXPECT_EQ(canvas.match(), 0);

  // A desktop window changes shape after launch: every change is fitted by the same rule.
  for (const Case& c : cases) {
    fit.Refit(c.width, c.height);
    SCOPED_TRACE(::testing::Message() << "refit to " << c.width << "x" << c.height);
    EXPECT_EQ(canvas.match(), c.match);
    EXPECT_FLOAT_EQ(fit.SystemNum, static_cast<float>(c.height) / static_cast<float>(c.width));
  }
  fit.Refit(0, 0);
  EXPECT_EQ(canvas.match(), 1) << "a minimised window keeps the last fit";
}

}  // namespace
}  // namespace vt
