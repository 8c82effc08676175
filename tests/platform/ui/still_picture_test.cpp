// A window open over a still screen: the renderer that keeps the picture of what lies under the
// window puts the same pixels (alpha included) on the screen as one that draws everything, frame
// after frame, while the picture is taken, used, dropped on any change beneath and taken again;
// and it frees the picture when the window closes.
#include "platform/ui/still_picture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/log.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

class StillPictureTest : public ::testing::Test {
 protected:
  // Shade, title and badge lie beneath the window and are added first. The window brings a veil, a
  // panel with a caption and the spark, which is the one widget that moves on every frame.
  void SetUp() override {
    log::setStdoutEnabled(false);
    Widget& root = canvas.root();
    shade = &root.add<Image>(
        ImageDef{.widget = {.name = "Shade", .rect = RectDef::stretch(), .color = Color::hex(0x081830, 0.45f)}});
    title = &root.add<Label>(LabelDef{.widget = {.name = "Title", .rect = RectDef::at(Anchor::Top, {0, 80}, {800, 120}),
                                                 .color = Color::hex(0xffffff)},
                                      .text = "Main screen",
                                      .fontSize = 64,
                                      .bold = true});
    badge = &root.add<Image>(ImageDef{.widget = {.name = "Badge", .rect = RectDef::at(Anchor::Bottom, {0, -200}, {300, 120}),
                                                 .color = Color::hex(0xf0a020)},
                                      .style = {.cornerRadius = 60, .shadowColor = Color::hex(0x000000, 0.4f),
                                                .shadowOffset = {0, 12}, .shadowBlur = 16}});
    window = &root.add<Widget>(WidgetDef{.name = "Window", .rect = RectDef::stretch()});
    // The veil has to stay the first child of the window, because the test of changes reaches it
    // through children().front().
    window->add<Image>(ImageDef{.widget = {.name = "Veil", .rect = RectDef::stretch(), .color = Color::hex(0x000000, 0.5f)}});
    Image& panel = window->add<Image>(
        ImageDef{.widget = {.name = "Panel", .rect = RectDef::at(Anchor::Center, {0, 0}, {800, 900}), .color = Color::hex(0xffffff)},
                 .style = {.cornerRadius = 48, .gradientBottom = Color::hex(0xe0e8f8), .shadowColor = Color::hex(0x0b1c3d, 0.35f),
                           .shadowOffset = {0, 10}, .shadowBlur = 40}});
    panel.add<Label>(LabelDef{.widget = {.name = "Caption", .rect = RectDef::at(Anchor::Top, {0, 60}, {700, 100}),
                                         .color = Color::hex(0x203050)},
                              .text = "Lucky",
                              .fontSize = 56,
                              .bold = true});
    spark = &window->add<Image>(ImageDef{.widget = {.name = "Spark", .rect = RectDef::at(Anchor::Center, {0, 0}, {90, 90}),
                                                    .color = Color::hex(0xffd040, 0.9f)},
                                         .style = {.cornerRadius = 45}});
  }

  // One frame on both targets over the world `world` (its key), the spark moved on.
  void frame() {
    ++frames;
    // The spark steps through offsets from -150 to 149 units: frame 1 gives 37 - 150 = -113, and
    // frame 9 gives 333 % 300 - 150 = -117. It shows that movement above the kept picture does not
    // stop it from being used.
    spark->rect().offset = {static_cast<float>((frames * 37) % 300) - 150.f, 0.f};
    canvas.update();
    for (auto* target : {&drawn, &kept}) {
      // The world is painted afresh on both targets and depends on the key: world 1 clears with
      // red 60 and puts the patch at x 50, world 2 uses red 100 and x 70. A picture wrongly kept
      // across a change of world would therefore show in the comparison.
      target->clear({static_cast<Uint8>(20 + world * 40), 120, 60, 255});
      SDL_SetRenderDrawBlendMode(target->renderer(), SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target->renderer(), 200, static_cast<Uint8>(world * 50), 40, 255);
      const SDL_Rect patch{30 + world * 20, 400, 200, 300};
      SDL_RenderFillRect(target->renderer(), &patch);
    }
    // Drawn without a key, this renderer keeps no picture and serves as the reference for the
    // other one.
    drawnUi.draw(canvas);
    keptUi.draw(canvas, static_cast<std::uint64_t>(world));
    // No tolerance is allowed, and alpha is compared too, so a picture blended twice or stored
    // with the wrong alpha fails on that very frame.
    EXPECT_EQ(kept.maxDifference(drawn, true), 0) << "frame " << frames;
  }
  const StillPicture& picture() const { return *keptUi.stillPicture(); }

  // Members are destroyed in reverse order, so the targets must be declared before the renderers
  // that use their SDL renderer.
  testing::SoftwareTarget drawn{540, 960};
  testing::SoftwareTarget kept{540, 960};
  // Textures unused for three frames go, so layers under a kept picture are made again after it.
  UiRenderer drawnUi{drawn.renderer(), {.evictAfterFrames = 3}};
  UiRenderer keptUi{kept.renderer(), {.evictAfterFrames = 3}};
  Canvas canvas{{.screenSize = {540, 960}}};
  Image* shade = nullptr;
  Label* title = nullptr;
  Image* badge = nullptr;
  Widget* window = nullptr;
  Image* spark = nullptr;
  int world = 1;
  int frames = 0;
};

TEST_F(StillPictureTest, UnderAnOpenWindowTheKeptPictureLooksAsDrawingItAll) {
  // Taken on a still frame once the layers under it have their textures, a few a frame.
  for (int i = 0; i < 8 && !picture().held(); ++i) frame();
  EXPECT_TRUE(picture().held()) << "taken once the still frames' layers have their textures";
  EXPECT_EQ(picture().bytes(), 540u * 960u * 4u);
  frame();
  frame();
  EXPECT_EQ(picture().uses(), 2u);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the world under the canvas", [&] { world = 2; }},
      {"a label's text under the window", [&] { title->setText("Main screen!"); }},
      {"a widget under the window moved", [&] { badge->rect().offset.y -= 3; }},
      {"the screen's shade", [&] { shade->setColor(Color::hex(0x081830, 0.5f)); }},
      {"the veil fading", [&] { window->children().front()->setAlpha(0.8f); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    const auto uses = picture().uses();
    frame();
    EXPECT_EQ(picture().uses(), uses) << "the changed frame is drawn whole";
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(picture().uses(), uses) << "and kept again once it holds still";
  }

  window->setActive(false);
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_FALSE(picture().held()) << "the screen alone is not worth a picture";
  EXPECT_EQ(picture().bytes(), 0u);
}

TEST_F(StillPictureTest, WithoutWordOfWhatLiesBelowEverythingIsDrawn) {
  for (int i = 0; i < 6; ++i) {
    canvas.update();
    // The overload without a key gives the renderer no way to tell whether the world has changed,
    // so even an unchanged canvas must not lead to a picture.
    keptUi.draw(canvas);
  }
  EXPECT_FALSE(picture().held());
  EXPECT_EQ(picture().uses(), 0u);
}

}  // namespace
}  // namespace vt::ui
