// A shape drawn again from its kept mesh lands exactly as one built afresh, a shape that differs
// in anything its mesh is built from is never drawn from another's, and the meshes kept stay few.
#include "platform/ui/shape_mesh_memo.hpp"

#include <gtest/gtest.h>

#include "platform/ui/shape_cache.hpp"
#include "platform/ui/shape_painter.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

constexpr SDL_Color kClear{0, 0, 0, 0};

// Drops every kept mesh: one not drawn in a frame nor the one before goes when it closes.
void forgetKept() {
  for (int i = 0; i < 3; ++i) shapeMeshes().endFrame();
}

void paintOn(testing::SoftwareTarget& target, const ShapeLayer& layer, float alpha = 1) {
  target.clear(kClear);
  SDL_SetRenderDrawBlendMode(target.renderer(), SDL_BLENDMODE_BLEND);
  paintLayer(target.renderer(), layer, alpha);
}

const ShapeLayer kBase{.kind = ShapeLayer::Kind::Fill, .rect = {20.37f, 30.81f, 150.6f, 90.2f}, .radius = 24.3f,
                       .top = Color::hex(0xffffff), .bottom = Color::hex(0x2f7fe0, 0.6f)};

struct Neighbour {
  const char* name;
  ShapeLayer layer;
  float alpha;
};

// Each differs from kBase in one thing its mesh is built from.
std::vector<Neighbour> neighbours() {
  auto with = [](auto change) {
    ShapeLayer l = kBase;
    change(l);
    return l;
  };
  return {
      {"moved by whole pixels (the same mesh, elsewhere)", with([](ShapeLayer& l) { l.rect.x += 41, l.rect.y += 7; }), 1},
      {"moved by a fraction of a pixel", with([](ShapeLayer& l) { l.rect.x += 0.5f; }), 1},
      {"wider", with([](ShapeLayer& l) { l.rect.w += 1; }), 1},
      {"other radius", with([](ShapeLayer& l) { l.radius = 10; }), 1},
      {"other bottom colour", with([](ShapeLayer& l) { l.bottom = Color::hex(0xe0302f); }), 1},
      {"faded", kBase, 0.5f},
      {"an outline of the same rect", with([](ShapeLayer& l) { l.kind = ShapeLayer::Kind::Outline, l.size = 3; }), 1},
      {"a shadow of the same rect", with([](ShapeLayer& l) { l.kind = ShapeLayer::Kind::Shadow, l.size = 12; }), 1},
      {"a shadow that leaves out a face", with([](ShapeLayer& l) {
         l.kind = ShapeLayer::Kind::Shadow, l.size = 12, l.hidden = {60, 60, 60, 40};
       }), 1},
  };
}

// Scale 1 is the whole-pixel raster with rect runs; scale 2 the plain triangles a GPU gets.
class ShapeMeshMemoRaster : public ::testing::TestWithParam<float> {};

TEST_P(ShapeMeshMemoRaster, AKeptMeshDrawsWhatAFreshOneDraws) {
  const float scale = GetParam();
  const int w = static_cast<int>(260 * scale), h = static_cast<int>(220 * scale);
  testing::SoftwareTarget fresh(w, h), kept(w, h);
  SDL_RenderSetScale(fresh.renderer(), scale, scale);
  SDL_RenderSetScale(kept.renderer(), scale, scale);
  for (const Neighbour& n : neighbours()) {
    SCOPED_TRACE(n.name);
    forgetKept();
    paintOn(fresh, n.layer, n.alpha);
    EXPECT_GT(fresh.countDifferent(0, 0, w, h, kClear), 500) << "the shape was drawn";

    // Drawn after the base, then again from its own kept mesh.
    forgetKept();
    paintOn(kept, kBase);
    paintOn(kept, n.layer, n.alpha);
    EXPECT_EQ(kept.maxDifference(fresh, true), 0) << "after the base";
    paintOn(kept, n.layer, n.alpha);
    EXPECT_EQ(kept.maxDifference(fresh, true), 0) << "drawn again";
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ShapeMeshMemoRaster, ::testing::Values(1.f, 2.f));

TEST(ShapeMeshMemo, KeepsAFewAndDropsWhatIsNoLongerDrawn) {
  testing::SoftwareTarget target(300, 300);
  forgetKept();
  constexpr int kShapes = static_cast<int>(ShapeMeshMemo::kCapacity) + 20;
  auto drawAll = [&] {
    for (int i = 0; i < kShapes; ++i) {
      ShapeLayer l = kBase;
      l.rect.w = 40 + static_cast<float>(i);
      paintLayer(target.renderer(), l);
    }
  };
  drawAll();
  EXPECT_EQ(shapeMeshes().size(), ShapeMeshMemo::kCapacity);
  shapeMeshes().endFrame();
  // A screen of more shapes than fit keeps the ones it has, drawn every frame, rather than
  // trading them round.
  const std::uint64_t before = shapeMeshes().found();
  drawAll();
  EXPECT_EQ(shapeMeshes().found() - before, ShapeMeshMemo::kCapacity);
  EXPECT_EQ(shapeMeshes().size(), ShapeMeshMemo::kCapacity);
  shapeMeshes().endFrame();
  shapeMeshes().endFrame();
  EXPECT_EQ(shapeMeshes().size(), ShapeMeshMemo::kCapacity) << "drawn in the frame before";
  shapeMeshes().endFrame();
  EXPECT_EQ(shapeMeshes().size(), 0u);
}

// Where still shapes become textures, a kept mesh would be drawn once: none is held meanwhile.
TEST(ShapeMeshMemo, KeepsNothingWhileAShapeCacheKeepsTextures) {
  testing::SoftwareTarget target(300, 300);
  forgetKept();
  {
    ShapeCache cache(target.renderer(), 60);
    ASSERT_TRUE(cache.available());
    for (int frame = 0; frame < 3; ++frame) {
      cache.draw(kBase, 1);
      paintLayer(target.renderer(), kBase);
      cache.endFrame();
    }
    EXPECT_EQ(shapeMeshes().size(), 0u);
  }
  paintLayer(target.renderer(), kBase);
  EXPECT_EQ(shapeMeshes().size(), 1u) << "kept again once the cache is gone";
}

}  // namespace
}  // namespace vt::ui
