/*
 * Draws small canvases into a memory surface and checks single pixels, counts of changed pixels
 * and the renderer's own figures. A frame follows a fixed order: the target is cleared, the canvas
 * updated, then the renderer draws over what is there. The first tests look at shapes, text and
 * textures and at how long cached textures live. The later ones look at the area an opaque window
 * covers, which a caller may leave unpainted beneath it.
 */
#include "platform/ui/ui_renderer.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/ui/progress_bar.hpp"
#include "software_target.hpp"

#include <functional>
#include <initializer_list>
#include <utility>

namespace vt::ui {
namespace {

constexpr SDL_Color kBackground{10, 20, 30, 255};

// A 540 x 960 window showing a 1080 x 1920 canvas: one reference unit is half a pixel.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
  void draw() {
    // The clear has to come first, since the renderer paints over what is already there and the
    // tests take untouched background as proof that nothing was drawn.
    target.clear(kBackground);
    canvas.update();
    renderer.draw(canvas);
  }
  bool isBackground(int x, int y) {
    const SDL_Color c = target.pixel(x, y);
    return c.r == kBackground.r && c.g == kBackground.g && c.b == kBackground.b;
  }

  // The target must be declared before the renderer, which uses its SDL renderer and is destroyed
  // first.
  testing::SoftwareTarget target{540, 960};
  Canvas canvas{{.screenSize = {540, 960}}};
  UiRenderer renderer{target.renderer()};
};

TEST_F(RenderTest, ALabelDrawsInsideItsRectOnly) {
  canvas.root().add<Label>(LabelDef{.widget = {.name = "Title", .rect = RectDef::at(Anchor::TopLeft, {100, 200}, {600, 120})},
                                    .text = "Voltrane",
                                    .fontSize = 80});
  draw();
  // The bound is low on purpose: 300 of the 18,000 pixels in the rect prove that there is text
  // without tying the test to the shapes of a font.
  const int inside = target.countDifferent(50, 100, 350, 160, kBackground);
  EXPECT_GT(inside, 300) << "glyph pixels inside the label's rect (50,100)-(350,160)";
  // The two checks stop five pixels short of the rect on either side, at 95 and 165 against its
  // 100 and 160.
  EXPECT_EQ(target.countDifferent(0, 0, 540, 95, kBackground), 0);
  EXPECT_EQ(target.countDifferent(0, 165, 540, 960, kBackground), 0);
}

TEST_F(RenderTest, AHalfFilledImageColoursOnlyItsLeftHalf) {
  auto& bar = canvas.root().add<Image>(ImageDef{
      .widget = {.name = "Bar", .rect = RectDef::at(Anchor::TopLeft, {200, 400}, {600, 100}), .color = Color::hex(0xff0000)},
      .fillAmount = 0.5f});
  draw();
  // In pixels the image spans x 100..400, y 200..250; half of it ends at x = 250.
  for (int x : {102, 180, 247}) {
    // The samples at 247 and 252 sit just to either side of the cut at 250, so a fill that is a
    // few pixels off fails.
    const SDL_Color c = target.pixel(x, 225);
    EXPECT_EQ(c.r, 255) << "x " << x;
    EXPECT_EQ(c.g, 0) << "x " << x;
  }
  for (int x : {252, 300, 398}) EXPECT_TRUE(isBackground(x, 225)) << "x " << x;
  EXPECT_EQ(target.countDifferent(250, 190, 540, 260, kBackground), 0);

  // At zero not even a thin strip may remain, so the area checked reaches ten pixels beyond the
  // image on each side.
  bar.setFillAmount(0);
  draw();
  EXPECT_EQ(target.countDifferent(90, 190, 410, 260, kBackground), 0);
}

TEST_F(RenderTest, RoundedGradientShapesWithShadowAndOutline) {
  canvas.root().add<Image>(ImageDef{
      .widget = {.name = "Card", .rect = RectDef::at(Anchor::TopLeft, {100, 100}, {400, 400}), .color = Color::hex(0xffffff)},
      .style = {.cornerRadius = 80,
                .gradientBottom = Color::hex(0x0000ff),
                .shadowColor = Color::hex(0x000000, 1),
                .shadowOffset = {0, 40},
                .outlineColor = Color::hex(0x00ff00),
                .outlineWidth = 10}});
  // The pixel (52, 52) lies inside the card's box but outside its shape: the corner's centre is
  // (90, 90), and 38 pixels away on both axes makes about 54, more than the radius of 40.
  draw();
  // Pixels: the card spans 50..250; the corner is cut by a 40 px radius, the shadow 20 px lower.
  EXPECT_TRUE(isBackground(52, 52)) << "rounded corner";
  // Both samples lie 20 pixels in from an edge, past the outline of 5 pixels. At a tenth and nine
  // tenths of the height, a run from white to blue gives a red of about 229 and 26, well within
  // the bounds.
  const SDL_Color top = target.pixel(150, 70), bottom = target.pixel(150, 230);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(bottom.r, 60) << "the gradient runs to blue";
  EXPECT_GT(bottom.b, 200);
  // Two pixels in from the left edge at 50, so within the outline, and halfway down, far from the
  // rounded corners.
  const SDL_Color edge = target.pixel(52, 150);
  EXPECT_GT(edge.g, 200) << "outline inside the edge";
  EXPECT_LT(edge.r, 60);
  // The card ends at y 250 and its shadow at 270, so 262 shows the shadow alone. No blur is set,
  // so it is black right up to its edge.
  const SDL_Color shadow = target.pixel(150, 262);
  EXPECT_LT(shadow.r + shadow.g + shadow.b, 20) << "black shadow below the card";
}

TEST_F(RenderTest, PressedButtonsLookDarker) {
  auto& button = canvas.root().add<Button>(ButtonDef{
      .widget = {.name = "GameStart", .rect = RectDef::at(Anchor::Center, {0, 0}, {400, 200}), .color = Color::hex(0xffffff)}});
  draw();
  // The middle of the button, which has no label here, so both samples read the plain face.
  const SDL_Color up = target.pixel(270, 480);
  button.setPressed(true);
  draw();
  const SDL_Color down = target.pixel(270, 480);
  EXPECT_EQ(up.r, 255);
  EXPECT_LT(down.r, 230);
}

TEST_F(RenderTest, TextureImagesShowTheirSubRect) {
  // The left half of the atlas is red and the right half green, so the colour on the screen tells
  // which part was drawn.
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
  SDL_FillRect(atlas, &left, SDL_MapRGB(atlas->format, 255, 0, 0));
  SDL_FillRect(atlas, &right, SDL_MapRGB(atlas->format, 0, 255, 0));
  ASSERT_TRUE(renderer.addTexture("icons", atlas));
  // The surface is freed before anything is drawn, so the renderer must not depend on it after
  // addTexture() returns.
  SDL_FreeSurface(atlas);
  // The sub-rect is given in the texture's own pixels: from x 2, two wide, is the green half.
  canvas.root().add<Image>(ImageDef{.widget = {.name = "Icon", .rect = RectDef::at(Anchor::TopLeft, {0, 0}, {200, 200})},
                                    .style = {.texture = "icons", .textureRect = Rect{2, 0, 2, 2}}});
  auto& missing = canvas.root().add<Image>(ImageDef{
      .widget = {.name = "Badge", .rect = RectDef::at(Anchor::TopLeft, {300, 0}, {100, 100})}, .style = {.texture = "nope"}});
  log::Capture capture;
  draw();
  // The second draw is there for the count below: a missing texture is reported once, not on every
  // frame.
  draw();
  const SDL_Color c = target.pixel(50, 50);
  EXPECT_EQ(c.g, 255);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(capture.count("wants texture nope"), 1u);
  // The badge would span x 150 to 200 and y 0 to 50 in pixels, and this is its middle.
  EXPECT_TRUE(isBackground(175, 25)) << missing.name() << " draws nothing without its texture";
}

TEST_F(RenderTest, ASharedTextureDrawsUnderEveryNameAndOutlivesTheNamesLetGo) {
  // The caller owns the surface this returns and frees it once it has been handed over.
  auto solid = [](Uint8 r, Uint8 g) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, 0));
    return s;
  };
  SDL_Surface* red = solid(255, 0);
  ASSERT_TRUE(renderer.addTexture("pile", red));
  SDL_FreeSurface(red);
  // A name can only be shared from one that is already loaded; otherwise the call fails.
  EXPECT_FALSE(renderer.shareTexture("ghost", "not loaded"));
  ASSERT_TRUE(renderer.shareTexture("first", "pile"));
  ASSERT_TRUE(renderer.shareTexture("second", "pile"));
  for (auto [name, x] : {std::pair{"first", 0.f}, std::pair{"second", 300.f}}) {
    canvas.root().add<Image>(ImageDef{.widget = {.name = name, .rect = RectDef::at(Anchor::TopLeft, {x, 0}, {200, 200})},
                                      .style = {.texture = name}});
  }
  // Putting another picture under the first name, and under the one it was shared from, leaves
  // the second name's picture alive.
  SDL_Surface* green = solid(0, 255);
  // The same surface is given under two names and freed after both. From here on "second" is the
  // only name left that holds the red picture.
  ASSERT_TRUE(renderer.addTexture("first", green));
  ASSERT_TRUE(renderer.addTexture("pile", green));
  SDL_FreeSurface(green);
  log::Capture capture;
  draw();
  EXPECT_EQ(target.pixel(50, 50).g, 255);
  // The second image starts at 300 units, so it covers x 150 to 250 in pixels.
  EXPECT_EQ(target.pixel(200, 50).r, 255) << "the second name still draws the shared picture";
  EXPECT_EQ(capture.count("wants texture"), 0u);
}

TEST_F(RenderTest, TextTexturesAreCachedAndEvictedWhenUnused) {
  // A short limit of three frames lets the test reach eviction quickly.
  UiRenderer quick(target.renderer(), {.evictAfterFrames = 3});
  auto& label = canvas.root().add<Label>(
      LabelDef{.widget = {.name = "Count", .rect = RectDef::at(Anchor::Center, {0, 0}, {600, 120})}, .text = "Level 12"});
  auto frame = [&] {
    canvas.update();
    quick.draw(canvas);
  };
  frame();
  frame();
  EXPECT_EQ(quick.textCache().renders(), 1u) << "the same line is rendered once";
  label.setColor(Color::hex(0xffcc00));
  frame();
  // The colour is part of what identifies a cached line, so a label that changes colour on every
  // frame is rendered on every frame.
  EXPECT_EQ(quick.textCache().renders(), 2u) << "another colour is another texture";
  label.setActive(false);
  // Four frames without the label are one more than the limit, so the textures of both colours are
  // gone.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(quick.textCache().size(), 0u);
}

TEST_F(RenderTest, TexturesMadeOnDemandGoWhenNoNameOfThemIsDrawnAndComeBackWhenWanted) {
  // As the coin icons are made: each amount shares the picture of its pile, held under a name no
  // image asks for.
  std::vector<std::string> asked;
  // The renderer calls this when an image wants a name it does not have. Sharing is tried first;
  // only when there is no "pile" is the picture made, added under that name and then shared, in
  // that order, because sharing needs a loaded source.
  UiRenderer quick(target.renderer(), {.evictAfterFrames = 3, .makeTexture = [&](UiRenderer& ui, const std::string& name) {
                                         asked.push_back(name);
                                         if (ui.shareTexture(name, "pile")) return true;
                                         SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
                                         SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 0));
                                         const bool made = ui.addTexture("pile", s) && ui.shareTexture(name, "pile");
                                         SDL_FreeSurface(s);
                                         return made;
                                       }});
  Image* shown[2]{};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "coin " + std::to_string(i);
    shown[i] = &canvas.root().add<Image>(ImageDef{
        .widget = {.name = name, .rect = RectDef::at(Anchor::TopLeft, {300.f * i, 0}, {200, 200})}, .style = {.texture = name}});
  }
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      target.clear(kBackground);
      canvas.update();
      quick.draw(canvas);
    }
  };
  frames(2);
  // The second frame asks for nothing more, since a name once provided stays known.
  EXPECT_EQ(asked, (std::vector<std::string>{"coin 0", "coin 1"}));
  // One name still drawn keeps the shared picture under every name.
  shown[1]->setActive(false);
  // Five frames are more than the limit of three, so "coin 1" would have been dropped if its own
  // use were all that counted. The final list shows that it was not asked for again.
  frames(5);
  shown[1]->setActive(true);
  frames(1);
  EXPECT_EQ(target.pixel(200, 50).r, 255);
  // Neither drawn for a while: the picture goes, and is made again when wanted.
  shown[0]->setActive(false);
  shown[1]->setActive(false);
  // With neither name drawn for four frames the picture is past its limit, so the next frame that
  // wants it has to ask again.
  frames(4);
  shown[0]->setActive(true);
  log::Capture capture;
  frames(1);
  EXPECT_EQ(target.pixel(50, 50).r, 255);
  EXPECT_EQ(asked, (std::vector<std::string>{"coin 0", "coin 1", "coin 0"}));
  // A texture made on demand is there in the same frame, so the image is not reported as lacking
  // one.
  EXPECT_EQ(capture.count("wants texture"), 0u);
}

TEST_F(RenderTest, ShrinkToFitKeepsLongTranslationsInsideTheirRect) {
  auto& button = canvas.root().add<Label>(LabelDef{
      .widget = {.name = "BtnText", .rect = RectDef::at(Anchor::Center, {0, 0}, {300, 100})},
      .text = "Подписаться на новости",
      .fontSize = 60,
      .minFontSize = 10});
  // Wrapping alone is not enough here: the lines must also fit the height, 400 units or 200
  // pixels, and each line the width of 250 pixels.
  auto& wrapped = canvas.root().add<Label>(LabelDef{
      .widget = {.name = "Detail", .rect = RectDef::at(Anchor::Top, {0, 100}, {500, 400})},
      .text = "Ouvre la boîte pour gagner des pièces et des fragments de skin !",
      .fontSize = 60,
      .wrap = true});
  // The text is far wider than its 50 pixels, but with shrinking off it keeps its size: 40 units
  // are 20 pixels.
  auto& fixed = canvas.root().add<Label>(LabelDef{
      .widget = {.name = "Fixed", .rect = RectDef::at(Anchor::Bottom, {0, -100}, {100, 50})},
      .text = "Much too long",
      .fontSize = 40,
      .shrinkToFit = false});
  // Measuring needs an updated canvas but no drawing, so no frame is drawn in this test.
  canvas.update();

  const LabelMetrics one = renderer.measure(button, canvas);
  EXPECT_LT(one.pixelSize, 30) << "60 units would be 30 px";
  EXPECT_LE(one.width, 150);
  EXPECT_LE(one.height, 50);
  EXPECT_EQ(one.lines.size(), 1u);

  const LabelMetrics many = renderer.measure(wrapped, canvas);
  EXPECT_GT(many.lines.size(), 1u);
  EXPECT_LE(many.width, 250);
  EXPECT_LE(many.height, 200);
  EXPECT_EQ(renderer.measure(fixed, canvas).pixelSize, 20);
}

TEST(UiRendererFonts, AMissingFontNamesThePath) {
  testing::SoftwareTarget target(16, 16);
  try {
    UiRenderer renderer(target.renderer(), {.fontPath = "/nonexistent/Font.ttf"});
    // Reached only if the constructor returns without throwing, which would otherwise let the test
    // pass without checking anything.
    ADD_FAILURE() << "opened a missing font";
  } catch (const std::runtime_error& error) {
    // The path must be in the message, so that whoever reads the error knows which file to supply.
    EXPECT_NE(std::string(error.what()).find("/nonexistent/Font.ttf"), std::string::npos);
  }
}

}  // namespace
}  // namespace vt::ui

namespace vt::ui {
namespace {

// A dimming veil over the whole screen and an opaque window on it, as the result screen shows.
class CoverTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  Image& veil() {
    return canvas.root().add<Image>(ImageDef{
        .widget = {.name = "Veil", .rect = RectDef::at(Anchor::TopLeft, {0, 0}, {1080, 1920}), .color = Color::hex(0x0b1c3d, 0.7f)}});
  }
  Image& window() {
    // The fractional offset puts the edges between pixels: the left one is at (1080 - 900) / 2 +
    // 0.6 = 90.6 units, or 45.3 pixels. The outermost pixels are thus only partly painted and must
    // not count as covered.
    return canvas.root().add<Image>(ImageDef{
        .widget = {.name = "Window", .rect = RectDef::at(Anchor::Center, {0.6f, -20.3f}, {900, 1040}), .color = Color::hex(0xffffff)},
        .style = {.cornerRadius = 64, .gradientBottom = Color::hex(0xe3ecfa), .shadowColor = Color::hex(0x0b1c3d, 0.35f),
                  .shadowOffset = {0, 10}, .shadowBlur = 56}});
  }

  Canvas canvas{{.screenSize = {540, 960}}};
};

TEST_F(CoverTest, AnOpaqueWindowCoversItsSolidInsideAndNothingElseDoes) {
  veil();
  testing::SoftwareTarget target(540, 960);
  UiRenderer renderer(target.renderer());
  canvas.update();
  // A width of zero stands for no cover at all.
  EXPECT_EQ(renderer.opaqueCover(canvas).w, 0) << "a translucent veil covers nothing";

  Image& face = window();
  canvas.update();
  const SDL_Rect cover = renderer.opaqueCover(canvas);
  // The window spans about x 45..495, y 205..725 in pixels, its corners 32 pixels round.
  EXPECT_GE(cover.x, 45);
  EXPECT_LE(cover.x + cover.w, 495);
  EXPECT_GE(cover.y, 205);
  EXPECT_LE(cover.y + cover.h, 725);
  // Keeps the cover from being uselessly small. The window is 450 x 520 pixels; cutting 32 from
  // each side leaves 386 x 456 = 176,016, comfortably above the 152,000 asked for.
  EXPECT_GT(cover.w * cover.h, 380 * 400);

  // Each step first undoes the one before, alpha back to 1 and then fill back to 1, so each state
  // alone has to be enough to end the cover. Even an alpha of 0.98 lets the ground show through.
  for (const auto& [name, change] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"fading in", [&] { face.setAlpha(0.98f); }},
           {"half filled", [&] { face.setAlpha(1.f), face.setFillAmount(0.5f); }},
           {"hidden", [&] { face.setFillAmount(1.f), face.setActive(false); }}}) {
    change();
    canvas.update();
    EXPECT_EQ(renderer.opaqueCover(canvas).w, 0) << name;
  }
}

// What is left out under the cover, of the world and of the layers drawn before the window,
// would have been painted over: the picture is the same as with everything painted.
TEST_F(CoverTest, LeavingOutWhatTheWindowCoversChangesNoPixel) {
  veil();
  window();
  testing::SoftwareTarget cached(540, 960), painted(540, 960);
  UiRenderer cachedUi(cached.renderer());
  // With shape caching off, this renderer paints each layer directly and gives the picture to
  // compare with.
  UiRenderer paintedUi(painted.renderer(), {.cacheShapes = false});
  canvas.update();
  // The canvas does not change after this update, so one cover serves for all three frames.
  const SDL_Rect cover = cachedUi.opaqueCover(canvas);
  ASSERT_GT(cover.w, 0);
  for (int frame = 0; frame < 3; ++frame) {  // the third frame copies every layer from its texture
    cached.clear(kBackground);
    // Something under the window that the cover lets the caller skip.
    SDL_SetRenderDrawColor(cached.renderer(), 250, 0, 0, 255);
    // Only the cached target gets the red, so a gap in the window would show up both in the
    // comparison and in the count below.
    SDL_RenderFillRect(cached.renderer(), &cover);
    cachedUi.draw(canvas);
    painted.clear(kBackground);
    paintedUi.draw(canvas);
  }
  // Scaling and blending through a texture may round differently from painting directly, so a
  // channel may be off by up to 6 of 255.
  EXPECT_LE(cached.maxDifference(painted), 6) << "as close as cached layers come to painted ones";
  // The count must equal the whole area of the cover, so one pixel of pure red left showing is
  // enough to fail.
  EXPECT_EQ(cached.countDifferent(cover.x, cover.y, cover.x + cover.w, cover.y + cover.h, {250, 0, 0, 255}), cover.w * cover.h)
      << "nothing of what was under the window shows";
}

}  // namespace
}  // namespace vt::ui
