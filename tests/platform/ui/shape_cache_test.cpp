// Shapes copied from their cached textures look as when painted in place: the sample window and
// a table of styles are drawn both ways on software targets and compared pixel by pixel. The
// cache keeps only layers that hold still, gives a changed look a new texture, lets unused ones
// go, and leaves the renderer as it found it.
#include "platform/ui/shape_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/text/localization.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "sample_panel.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

// Painted in place, a rect run of a translucent colour blends in slightly different integer
// steps from a texture copy; a pixel under three translucent layers adds up a few such steps.
constexpr int kTolerance = 6;
constexpr SDL_Color kBackground{40, 90, 60, 255};

// One canvas drawn by a renderer that paints every shape and by one that caches them.
class TwoWays : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  // One frame on both; the cached side's textures are made on its second frame of a still look.
  void frame() {
    canvas.update();
    for (auto* target : {&painted, &cached}) target->clear(kBackground);
    paintedUi.draw(canvas);
    cachedUi.draw(canvas);
  }
  // Draws a still canvas until the cached side copies every layer from a texture: a few
  // textures a frame from its second frame on.
  int difference() {
    frame();
    for (int i = 0; i < kSettleFrames; ++i) {
      const auto renders = cache().renders();
      frame();
      if (i > 0 && cache().renders() == renders) return painted.maxDifference(cached);
    }
    ADD_FAILURE() << "a still canvas still makes new textures after " << kSettleFrames << " frames";
    return painted.maxDifference(cached);
  }
  static constexpr int kSettleFrames = 12;
  const ShapeCache& cache() const { return *cachedUi.shapeCache(); }

  testing::SoftwareTarget painted{540, 960};
  testing::SoftwareTarget cached{540, 960};
  UiRenderer paintedUi{painted.renderer(), {.cacheShapes = false}};
  UiRenderer cachedUi{cached.renderer(), {.evictAfterFrames = 3}};
  Canvas canvas{{.screenSize = {540, 960}}};
};

class SampleWindow : public TwoWays {
 protected:
  void SetUp() override {
    TwoWays::SetUp();
    text::registerLocalization(&strings);
    testing::buildPanel(canvas);
  }
  void TearDown() override { text::registerLocalization(nullptr); }

  text::Localization strings{std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv"};
};

TEST_F(SampleWindow, LooksTheSameFromTextures) {
  const std::pair<const char*, std::function<void(Canvas&)>> variants[] = {
      {"as built", [](Canvas&) {}},
      {"window fading in", [](Canvas& c) { c.find("WindowUI")->setAlpha(0.55f); }},
      {"button held down", [](Canvas& c) { static_cast<Button*>(c.find("GetReward"))->setPressed(true); }},
      {"moved by a fraction of a pixel", [](Canvas& c) { c.find("WindowUI")->rect().offset += glm::vec2(0.7f, 1.3f); }},
  };
  for (const auto& [name, change] : variants) {
    SCOPED_TRACE(name);
    change(canvas);
    EXPECT_LE(difference(), kTolerance);
    EXPECT_GT(cache().size(), 20u) << "the window's layers are copied from textures";
  }
  EXPECT_TRUE(cached.savePng(std::filesystem::path(VT_BINARY_DIR) / "ui_sample_panel_cached.png"));
}

// A window seen for the first time would make all its textures on one frame, a long one; they
// are made over several, each frame painting a budget of texture pixels (or one layer bigger
// than that), and every frame on the way looks as when painted.
TEST_F(SampleWindow, MakesItsTexturesAFewAFrame) {
  frame();
  int framesMaking = 0;
  for (int i = 0; i < kSettleFrames; ++i) {
    const auto pixels = cache().renderedPixels();
    const auto renders = cache().renders();
    frame();
    EXPECT_LE(painted.maxDifference(cached), kTolerance) << "frame " << i + 2;
    if (cache().renders() == renders) break;
    ++framesMaking;
    if (cache().renders() > renders + 1) {
      EXPECT_LE(cache().renderedPixels() - pixels, static_cast<std::uint64_t>(ShapeCache::kRenderPixelsPerFrame)) << "frame " << i + 2;
    }
  }
  EXPECT_GT(framesMaking, 1) << "the window's textures were all made on one frame";
  EXPECT_GT(cache().size(), 20u);
}

struct StyleCase {
  const char* name;
  ImageDef image;
};

const StyleCase kStyles[] = {
    {"square translucent box at a fraction of a pixel",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {101.3f, 203.7f}, {401.5f, 151.3f}), .color = Color::hex(0xc83232, 0.55f)}}},
    {"gradient pill with outline and hard base",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {60.9f, 500.2f}, {600, 150}), .color = Color::hex(0x8ee86b)},
      .style = {.cornerRadius = 75, .gradientBottom = Color::hex(0x3cb043), .shadowColor = Color::hex(0x23803a),
                .shadowOffset = {0, 14}, .outlineColor = Color::hex(0xffffff, 0.35f), .outlineWidth = 5}}},
    {"card with a wide soft shadow",
     {.widget = {.rect = RectDef::at(Anchor::Center, {3.3f, -40.1f}, {900, 1040}), .color = Color::hex(0xffffff)},
      .style = {.cornerRadius = 64, .gradientBottom = Color::hex(0xe3ecfa), .shadowColor = Color::hex(0x0b1c3d, 0.35f),
                .shadowOffset = {0, 10}, .shadowBlur = 56}}},
    {"translucent gradient with translucent shadow and outline",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {760.6f, 1741.8f}, {201.8f, 121.8f}), .color = Color::hex(0xf0c8c8, 0.4f)},
      .style = {.cornerRadius = 24.6f, .gradientBottom = Color::hex(0x28c8c8, 0.55f),
                .shadowColor = Color::hex(0x0b1c3d, 0.45f), .shadowOffset = {0, 14}, .shadowBlur = 14,
                .outlineColor = Color::hex(0xffffff, 0.5f), .outlineWidth = 4.6f}}},
    {"outline only",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {300.5f, 300.5f}, {330, 110}), .color = Color::hex(0x0d2b5e, 0)},
      .style = {.cornerRadius = 55, .outlineColor = Color::hex(0xffffff, 0.25f), .outlineWidth = 4}}},
    {"half-filled bar on its whole shadow",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {150, 900.4f}, {780, 70}), .color = Color::hex(0x4fc3f7)},
      .style = {.cornerRadius = 35, .shadowColor = Color::hex(0x000000, 0.4f), .shadowOffset = {0, 8}, .shadowBlur = 10},
      .fillAmount = 0.45f}},
    {"faded coin",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {500.2f, 1200.7f}, {90, 90}), .color = Color::hex(0xffe259), .alpha = 0.35f},
      .style = {.cornerRadius = 45, .gradientBottom = Color::hex(0xffa751), .shadowColor = Color::hex(0x000000, 0.5f),
                .shadowBlur = 12, .outlineColor = Color::hex(0xc77800), .outlineWidth = 6}}},
    {"partly off the left and top edges",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {-121.3f, -60.6f}, {420, 200}), .color = Color::hex(0x6fc3ff)},
      .style = {.cornerRadius = 60, .gradientBottom = Color::hex(0x2f7fe0), .shadowColor = Color::hex(0x1b4f99),
                .shadowOffset = {0, 12}, .outlineColor = Color::hex(0xffffff, 0.5f), .outlineWidth = 6}}},
    {"tiny dot",
     {.widget = {.rect = RectDef::at(Anchor::TopLeft, {900.7f, 100.3f}, {13, 13}), .color = Color::hex(0xff7b7b)},
      .style = {.cornerRadius = 6.5f, .outlineColor = Color::hex(0x9a1b1b), .outlineWidth = 2}}},
};

TEST_F(TwoWays, EveryStyleLooksTheSameFromTextures) {
  for (const StyleCase& style : kStyles) {
    SCOPED_TRACE(style.name);
    auto& image = canvas.root().add<Image>(style.image);
    EXPECT_LE(difference(), kTolerance);
    EXPECT_GT(cache().size(), 0u);
    image.setActive(false);
  }
}

TEST_F(TwoWays, OnlyLayersThatHoldStillGetTextures) {
  auto& image = canvas.root().add<Image>(kStyles[1].image);  // shadow, fill and outline
  for (int i = 0; i < 6; ++i) {
    image.rect().offset.x += 0.37f;
    frame();
    EXPECT_LE(painted.maxDifference(cached), kTolerance);
  }
  EXPECT_EQ(cache().renders(), 0u) << "a moving shape is painted in place";
  EXPECT_EQ(cache().size(), 0u);

  frame();
  frame();
  EXPECT_EQ(cache().renders(), 3u) << "once it stops, each of its layers gets a texture";

  // A fade only changes how the textures are copied.
  for (float alpha : {0.8f, 0.5f, 0.2f}) {
    image.setAlpha(alpha);
    frame();
    EXPECT_LE(painted.maxDifference(cached), kTolerance) << "alpha " << alpha;
  }
  EXPECT_EQ(cache().renders(), 3u);
}

// A still layer keeps per-pixel alpha only round its even middle, and of a middle whose rows are
// each one colour only a few columns, so a big box costs little more than its edges.
TEST_F(TwoWays, BigStillLayersKeepLittleMoreThanTheirEdges) {
  const std::pair<const char*, ImageDef> boxes[] = {
      {"flat translucent box", {.widget = {.rect = RectDef::at(Anchor::TopLeft, {100.4f, 300.2f}, {800, 900}),
                                           .color = Color::hex(0x102040, 0.6f)},
                                .style = {.cornerRadius = 30}}},
      {"opaque gradient box", {.widget = {.rect = RectDef::at(Anchor::TopLeft, {140, 420.6f}, {700, 820}),
                                          .color = Color::hex(0xffffff)},
                               .style = {.cornerRadius = 48, .gradientBottom = Color::hex(0xc0d0f0)}}},
  };
  for (const auto& [name, def] : boxes) {
    SCOPED_TRACE(name);
    auto& image = canvas.root().add<Image>(def);
    EXPECT_LE(difference(), kTolerance);
    ASSERT_EQ(cache().size(), 1u);
    // The box is about 400 x 450 pixels on the 540 x 960 screen.
    const std::size_t whole = 400u * 450u * 4u;
    EXPECT_LT(cache().bytes(), whole / 4);
    image.setActive(false);
    for (int i = 0; i < 3; ++i) frame();
  }
}

TEST_F(TwoWays, AChangedLookGetsANewTextureAndUnusedOnesGo) {
  auto& image = canvas.root().add<Image>(kStyles[1].image);
  frame();
  frame();
  ASSERT_EQ(cache().size(), 3u);

  image.setColor(Color::hex(0xff8a80));  // the face only
  frame();
  frame();
  EXPECT_EQ(cache().renders(), 4u);
  EXPECT_EQ(cache().size(), 4u) << "the old face is kept a while";
  EXPECT_LE(painted.maxDifference(cached), kTolerance) << "the new face is on screen";

  frame();
  frame();
  EXPECT_EQ(cache().size(), 3u) << "three frames unused: the old face is gone";

  image.setActive(false);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(cache().size(), 0u);
}

TEST(ShapeCache, PutsTheRenderTargetAndItsStateBack) {
  testing::SoftwareTarget screen(64, 64);
  SDL_Renderer* renderer = screen.renderer();
  SDL_Texture* canvasTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 100);
  ASSERT_NE(canvasTexture, nullptr);
  ShapeCache cache(renderer, 5);
  ASSERT_TRUE(cache.available());
  const ShapeLayer layer{.kind = ShapeLayer::Kind::Fill, .rect = {10.5f, 5.25f, 120, 60}, .radius = 20,
                         .top = Color::hex(0xff0000), .bottom = Color::hex(0x0000ff)};
  const SDL_Rect viewport{20, 10, 160, 80}, clip{4, 4, 100, 50};

  std::vector<Uint32> frames[2];
  for (auto& pixels : frames) {
    SDL_SetRenderTarget(renderer, canvasTexture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
    cache.draw(layer, 1);
    cache.endFrame();

    EXPECT_EQ(SDL_GetRenderTarget(renderer), canvasTexture);
    SDL_Rect nowViewport{}, nowClip{};
    SDL_RenderGetViewport(renderer, &nowViewport);
    SDL_RenderGetClipRect(renderer, &nowClip);
    EXPECT_TRUE(SDL_RectEquals(&nowViewport, &viewport));
    EXPECT_TRUE(SDL_RectEquals(&nowClip, &clip));
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    EXPECT_EQ(r + g + b + a, 1 + 2 + 3 + 4);

    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    pixels.resize(200 * 100);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 200 * 4), 0);
  }
  EXPECT_EQ(cache.renders(), 1u) << "the second frame copied the layer";
  int most = 0;
  for (std::size_t i = 0; i < frames[0].size(); ++i) {
    for (int shift : {0, 8, 16}) {
      most = std::max(most, std::abs(static_cast<int>((frames[0][i] >> shift) & 0xff) -
                                     static_cast<int>((frames[1][i] >> shift) & 0xff)));
    }
  }
  EXPECT_LE(most, kTolerance) << "copied where it was painted, inside the same viewport and clip";
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(canvasTexture);
}

// Drawn into a clear texture, as a picture to be laid over something else, a translucent layer
// keeps its own alpha whether painted or copied; a middle of many colours a row, which has no
// alpha of its own to copy there, is painted, the painter's pixels exactly.
TEST(ShapeCache, KeepsAlphaOnATextureTarget) {
  testing::SoftwareTarget screen(8, 8);
  SDL_Renderer* renderer = screen.renderer();
  constexpr int kW = 300, kH = 200;
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
  ASSERT_NE(picture, nullptr);
  auto drawn = [&](const std::function<void()>& draw) {
    SDL_SetRenderTarget(renderer, picture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    draw();
    std::vector<Uint32> pixels(kW * kH);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4), 0);
    SDL_SetRenderTarget(renderer, nullptr);
    return pixels;
  };
  const struct {
    const char* name;
    ShapeLayer layer;
  } cases[] = {
      {"translucent box", {.kind = ShapeLayer::Kind::Fill, .rect = {20.5f, 10.25f, 250, 170}, .radius = 12,
                           .top = Color::hex(0x3080ff, 0.5f), .bottom = Color::hex(0x3080ff, 0.5f)}},
      // Its painted rows differ across columns, in a few bands.
      {"gradient card", {.kind = ShapeLayer::Kind::Fill, .rect = {100.5f, 20, 100, 140}, .radius = 16,
                         .top = Color::hex(0xffffff), .bottom = Color::hex(0xdce9fb)}},
  };
  for (const auto& [name, layer] : cases) {
    SCOPED_TRACE(name);
    ShapeCache cache(renderer, 5);
    const auto painted = drawn([&] { paintLayer(renderer, layer); });
    for (int frame = 0; frame < 2; ++frame) {
      drawn([&] { cache.draw(layer, 1); });
      cache.endFrame();
    }
    const auto copied = drawn([&] { cache.draw(layer, 1); });
    ASSERT_EQ(cache.renders(), 1u);
    if (layer.top.a == 1) {
      EXPECT_EQ(painted, copied);
      continue;
    }
    int most = 0;
    for (std::size_t i = 0; i < painted.size(); ++i) {
      most = std::max(most, std::abs(static_cast<int>(painted[i] >> 24) - static_cast<int>(copied[i] >> 24)));
    }
    EXPECT_LE(most, 2);
    EXPECT_NEAR(static_cast<int>(copied[100 * kW + 150] >> 24), 128, 2) << "the middle stays half clear";
  }
  SDL_DestroyTexture(picture);
}

}  // namespace
}  // namespace vt::ui
