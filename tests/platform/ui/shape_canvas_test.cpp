// The shape painters filling their triangles through a triangle canvas look as when SDL fills
// them: shapes of the game's kinds at fractions of a pixel, as a window popping in paints them.
// Where two of a shape's triangles overlap, laying them over each other first rounds a step or
// two apart from blending each in turn.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/triangle_canvas.hpp"
#include "platform/ui/shape_painter.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

constexpr SDL_Color kBackground{40, 90, 60, 255};

struct Pair {
  testing::SoftwareTarget sdl{200, 160};
  testing::SoftwareTarget ours{200, 160};
  sdl::TriangleCanvas canvas{ours.renderer()};
  Pair() {
    for (auto* t : {&sdl, &ours}) {
      t->clear(kBackground);
      SDL_SetRenderDrawBlendMode(t->renderer(), SDL_BLENDMODE_BLEND);
    }
  }
};

TEST(ShapesThroughATriangleCanvas, LookAsSdlPaintsThem) {
  const Color white{1, 1, 1, 1}, blue{0.2f, 0.4f, 0.9f, 1}, glass{1, 1, 1, 0.5f}, shade{0.04f, 0.1f, 0.24f, 0.35f};
  const std::vector<ShapeLayer> layers{
      {.kind = ShapeLayer::Kind::Fill, .rect = {20.3f, 15.7f, 150.2f, 120.6f}, .radius = 30.4f, .top = white, .bottom = blue},
      {.kind = ShapeLayer::Kind::Fill, .rect = {30.6f, 50.2f, 130.5f, 45.3f}, .radius = 22.6f, .top = glass, .bottom = glass},
      {.kind = ShapeLayer::Kind::Outline, .rect = {30.6f, 50.2f, 130.5f, 45.3f}, .radius = 22.6f, .size = 3.2f, .top = glass},
      {.kind = ShapeLayer::Kind::Outline, .rect = {10.1f, 8.9f, 170.4f, 140.2f}, .radius = 40.f, .size = 1.f, .top = blue},
      {.kind = ShapeLayer::Kind::Shadow, .rect = {35.5f, 30.5f, 120.f, 90.2f}, .radius = 28.1f, .size = 25.7f, .top = shade},
      {.kind = ShapeLayer::Kind::Shadow, .rect = {60.2f, 70.8f, 70.f, 34.f}, .radius = 17.f, .size = 1.f, .top = shade},
  };
  for (float scale : {0.6f, 0.83f, 1.f, 1.07f}) {
    for (const ShapeLayer& given : layers) {
      ShapeLayer layer = given;
      layer.rect = {given.rect.x * scale, given.rect.y * scale, given.rect.w * scale, given.rect.h * scale};
      layer.radius *= scale;
      Pair pair;
      paintLayer(pair.sdl.renderer(), layer, 0.9f);
      paintLayer(pair.ours.renderer(), layer, 0.9f, &pair.canvas);
      EXPECT_LE(pair.sdl.maxDifference(pair.ours), 3) << "layer " << static_cast<int>(layer.kind) << " at " << scale;
      EXPECT_GT(pair.canvas.triangles(), 0u);
    }
  }
}

}  // namespace
}  // namespace vt::ui
