// A kept layer's compact form, its middle in column bands filled straight into a surface the
// renderer is known to draw into (sdl::drawsInto) and its strips' straight parts kept as one
// tile, must put byte for byte the pixels of the plain form (whole strips, middle textures
// copied), there and where the surface is not known (textures made when needed), inside any
// viewport and clip and round what a later shape hides.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log.hpp"
#include "platform/sdl/blend_fill.hpp"
#include "platform/ui/shape_cache.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

constexpr int kW = 540, kH = 960;

// A screen of one side's cache, told to drawsInto or not.
struct Side {
  explicit Side(bool known, bool compact = true) : cache(target.renderer(), 3, compact) {
    if (known) sdl::drawsInto(target.renderer(), target.surface());
  }
  ~Side() { sdl::drawsInto(target.renderer(), nullptr); }

  // Stripes of several colours under the layer, so that a wrong blend shows.
  void background() {
    SDL_Renderer* r = target.renderer();
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    target.clear({40, 90, 60, 255});
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int i = 0; i < kH; i += 24) {
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 7), static_cast<Uint8>(255 - i / 4), static_cast<Uint8>(i * 3), 255);
      const SDL_Rect stripe{0, i, kW, 11};
      SDL_RenderFillRect(r, &stripe);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }

  testing::SoftwareTarget target{kW, kH};
  ShapeCache cache;
};

const Color kWhite = Color::hex(0xffffff);

struct LayerCase {
  const char* name;
  ShapeLayer layer;
};

const LayerCase kLayers[] = {
    // A card whose painted rows differ across columns, in a few bands.
    {"gradient card of column bands",
     {.kind = ShapeLayer::Kind::Fill, .rect = {200.5f, 420, 100, 140}, .radius = 16, .top = kWhite, .bottom = Color::hex(0xdce9fb)}},
    {"big gradient panel",
     {.kind = ShapeLayer::Kind::Fill, .rect = {45.3f, 200.6f, 450, 520}, .radius = 32, .top = kWhite, .bottom = Color::hex(0xe3ecfa)}},
    {"its wide soft shadow",
     {.kind = ShapeLayer::Kind::Shadow, .rect = {45.3f, 205.6f, 450, 520}, .radius = 32, .size = 28,
      .top = Color::hex(0x0b1c3d, 0.35f)}},
    {"full-screen translucent veil", {.kind = ShapeLayer::Kind::Fill, .rect = {0, 0, kW, kH}, .top = Color::hex(0x000000, 0.6f),
                                      .bottom = Color::hex(0x000000, 0.6f)}},
    {"opaque gradient pill", {.kind = ShapeLayer::Kind::Fill, .rect = {120.5f, 760.2f, 300, 90}, .radius = 45,
                              .top = Color::hex(0x8ee86b), .bottom = Color::hex(0x3cb043)}},
    {"translucent gradient box", {.kind = ShapeLayer::Kind::Fill, .rect = {30.7f, 90.4f, 420, 330}, .radius = 24,
                                  .top = Color::hex(0xf0c8c8, 0.7f), .bottom = Color::hex(0x28c8c8, 0.7f)}},
};

struct DrawCase {
  const char* name;
  float alpha;
  SDL_Rect hidden;    // left out of the middle (ShapeLayer::hidden)
  SDL_Rect viewport;  // empty: the whole screen
  SDL_Rect clip;      // empty: none
};

const DrawCase kDraws[] = {
    {"whole", 1, {}, {}, {}},
    {"fading", 0.55f, {}, {}, {}},
    {"a face over its middle", 1, {150, 300, 200, 250}, {}, {}},
    {"faded, in a viewport cut by a clip", 0.8f, {160, 330, 120, 100}, {7, 13, 500, 900}, {25, 40, 460, 800}},
};

// Draws `layer` three frames running on both sides, the last from what each keeps.
void drawStill(Side& side, ShapeLayer layer, const DrawCase& how) {
  layer.hidden = how.hidden;
  SDL_Renderer* r = side.target.renderer();
  for (int frame = 0; frame < 3; ++frame) {
    side.background();
    if (how.viewport.w > 0) SDL_RenderSetViewport(r, &how.viewport);
    if (how.clip.w > 0) SDL_RenderSetClipRect(r, &how.clip);
    side.cache.draw(layer, how.alpha);
    side.cache.endFrame();
  }
}

class InPlace : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
};

TEST_F(InPlace, CompactLayersDrawThePlainFormsPixels) {
  for (const LayerCase& layer : kLayers) {
    for (const DrawCase& how : kDraws) {
      SCOPED_TRACE(std::string(layer.name) + ", " + how.name);
      Side known(true), unknown(false), plain(true, false);
      for (Side* side : {&known, &unknown, &plain}) {
        drawStill(*side, layer.layer, how);
        ASSERT_EQ(side->cache.renders(), 1u);
      }
      EXPECT_EQ(known.target.maxDifference(plain.target, true), 0) << "filled in place";
      EXPECT_EQ(unknown.target.maxDifference(plain.target, true), 0) << "copied from textures";
      EXPECT_LT(known.cache.bytes(), unknown.cache.bytes()) << "the middle keeps no texture where it is filled in place";
      EXPECT_LT(unknown.cache.bytes(), plain.cache.bytes());
      // A blank cannot pass for the layer: it changed pixels.
      Side bare(false);
      bare.background();
      EXPECT_GT(plain.target.maxDifference(bare.target), 0);
    }
  }
}

// A big panel and its wide shadow keep a small part of what their whole pixels would take.
TEST_F(InPlace, BigLayersKeepLittleMoreThanTheirCorners) {
  for (const LayerCase& layer : {kLayers[1], kLayers[2]}) {
    SCOPED_TRACE(layer.name);
    Side known(true);
    drawStill(known, layer.layer, kDraws[0]);
    const float reach = layer.layer.kind == ShapeLayer::Kind::Shadow ? 2 * layer.layer.size : 2;
    const auto whole = static_cast<std::size_t>((layer.layer.rect.w + reach) * (layer.layer.rect.h + reach) * 4);
    EXPECT_LT(known.cache.bytes(), whole / 8);
  }
}

}  // namespace
}  // namespace vt::ui
