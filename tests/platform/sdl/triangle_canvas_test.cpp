// Triangles filled by our own loop land the pixels SDL's software renderer lands: single
// triangles of every turn, colour and clip exactly, and whole shape layers (whose triangles
// sometimes overlap, where blending twice rounds a little apart) within a step or two.
#include "platform/ui/triangle_canvas.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/ui/shape_painter.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

constexpr SDL_Color kBackground{40, 90, 60, 255};

struct Pair {
  testing::SoftwareTarget sdl{200, 160};
  testing::SoftwareTarget ours{200, 160};
  TriangleCanvas canvas{ours.renderer()};
  Pair() {
    for (auto* t : {&sdl, &ours}) {
      t->clear(kBackground);
      SDL_SetRenderDrawBlendMode(t->renderer(), SDL_BLENDMODE_BLEND);
    }
  }
};

SDL_Vertex at(int x, int y, SDL_Color c) { return {{static_cast<float>(x), static_cast<float>(y)}, c, {0, 0}}; }

TEST(TriangleCanvas, SingleTrianglesLandSdlsPixelsExactly) {
  std::mt19937 random(7);
  auto coordinate = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto channel = [&] { return static_cast<Uint8>(coordinate(0, 255)); };
  for (int round = 0; round < 300; ++round) {
    Pair pair;
    // Some reach off the target, some are thin slivers, half turn each way; the alphas run
    // from clear to opaque so both the blended and the written paths are taken.
    std::vector<SDL_Vertex> v;
    for (int k = 0; k < 3; ++k) {
      const Uint8 alpha = round % 5 == 0 ? 255 : channel();
      v.push_back(at(coordinate(-30, 230), coordinate(-30, 190), {channel(), channel(), channel(), alpha}));
    }
    if (round % 3 == 0) v[2] = at(static_cast<int>(v[0].position.x) + coordinate(-2, 2), coordinate(-30, 190), v[2].color);
    if (round % 7 == 0) {
      for (auto& vertex : v) vertex.color.a = 255;
    }
    const std::vector<int> indices{0, 1, 2};
    const bool opaque = v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255;
    // The mesh sends opaque triangles unblended, as the canvas takes them.
    SDL_SetRenderDrawBlendMode(pair.sdl.renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(pair.sdl.renderer(), nullptr, v.data(), 3, indices.data(), 3);
    ASSERT_TRUE(pair.canvas.draw(v, indices));
    ASSERT_EQ(pair.sdl.maxDifference(pair.ours, true), 0) << "round " << round;
  }
}

TEST(TriangleCanvas, KeepsToTheClipRect) {
  Pair pair;
  const SDL_Rect clip{50, 40, 60, 50};
  for (auto* t : {&pair.sdl, &pair.ours}) SDL_RenderSetClipRect(t->renderer(), &clip);
  const std::vector<SDL_Vertex> v{at(10, 10, {255, 255, 255, 128}), at(190, 30, {255, 0, 0, 200}), at(80, 150, {0, 0, 255, 60})};
  const std::vector<int> indices{0, 1, 2};
  SDL_RenderGeometry(pair.sdl.renderer(), nullptr, v.data(), 3, indices.data(), 3);
  ASSERT_TRUE(pair.canvas.draw(v, indices));
  EXPECT_EQ(pair.sdl.maxDifference(pair.ours, true), 0);
  EXPECT_EQ(pair.ours.countDifferent(0, 0, 200, 40, kBackground), 0);
}

TEST(TriangleCanvas, RefusesWhatItCannotStandInFor) {
  Pair pair;
  const std::vector<SDL_Vertex> v{at(10, 10, {255, 255, 255, 255}), at(90, 10, {255, 255, 255, 255}), at(10, 90, {255, 255, 255, 255})};
  const std::vector<int> indices{0, 1, 2};
  SDL_SetRenderDrawBlendMode(pair.ours.renderer(), SDL_BLENDMODE_ADD);
  EXPECT_FALSE(pair.canvas.draw(v, indices));
  SDL_SetRenderDrawBlendMode(pair.ours.renderer(), SDL_BLENDMODE_BLEND);
  SDL_RenderSetScale(pair.ours.renderer(), 2.f, 2.f);
  EXPECT_FALSE(pair.canvas.usable());
  EXPECT_FALSE(pair.canvas.draw(v, indices));
  EXPECT_EQ(pair.ours.countDifferent(0, 0, 200, 160, kBackground), 0);
}

// Shapes of the game's kinds at fractions of a pixel, as a window popping in paints them.
TEST(TriangleCanvas, ShapeLayersLookAsSdlPaintsThem) {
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
