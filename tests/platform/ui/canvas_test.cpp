#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/ui/label.hpp"

namespace vt::ui {
namespace {

// Match 0 scales by width / 1080, match 1 by height / 1920, and 0.5 takes the geometric mean of
// the two; the canvas size is the screen divided by that scale. For 1080x1080 at 0.5 the ratios
// are 1 and 0.5625, the scale is sqrt(0.5625) = 0.75, and the canvas is 1440 units square.
TEST(CanvasScale, WidthOrHeightMatch) {
  struct Case {
    glm::ivec2 screen;
    float match;
    float scale;
    glm::vec2 size;
  };
  const Case cases[] = {
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{540, 960}, 1, 0.5f, {1080, 1920}},
      {{1536, 2048}, 1, 2048.f / 1920.f, {1440, 1920}},    // tablet by height: wider canvas, nothing cut
      {{1536, 2048}, 0, 1536.f / 1080.f, {1080, 1440}},    // by width the UI would lose its bottom
      {{1080, 2340}, 0, 1, {1080, 2340}},                  // tall phone by width: taller canvas
      {{1080, 1080}, 0.5f, std::sqrt(1080.f / 1920.f), {1080 / std::sqrt(1080.f / 1920.f), 1080 / std::sqrt(1080.f / 1920.f)}},
  };
  for (const Case& c : cases) {
    Canvas canvas({.match = c.match, .screenSize = c.screen});
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas.size().x, c.size.x, 0.05f);
    EXPECT_NEAR(canvas.size().y, c.size.y, 0.05f);
  }
}

// A main-screen-like tree on a half-size window: coordinates below are window pixels.
class CanvasInput : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStdoutEnabled(false);
    Widget& root = canvas.root();
    start = &root.add<Button>(ButtonDef{.widget = {.name = "GameStart", .rect = RectDef::at(Anchor::Center, {0, 0}, {400, 200})},
                                        .onClick = [this] { clicks.push_back("GameStart"); }});
    start->add<Label>(LabelDef{.widget = {.name = "StartText", .rect = RectDef::stretch()}, .text = "Play"});
    settings = &root.add<Button>(ButtonDef{.widget = {.name = "OpenSettingUI", .rect = RectDef::at(Anchor::TopRight, {-20, 20}, {160, 160})},
                                           .onClick = [this] { clicks.push_back("OpenSettingUI"); }});
    // Inactive at first, and added last so that it lies in front of both main-screen buttons once
    // shown.
    window = &root.add<Group>(WidgetDef{.name = "Window", .rect = RectDef::stretch(), .active = false});
    window->add<Image>(ImageDef{.widget = {.name = "MainUIBG", .rect = RectDef::stretch(), .color = {0, 0, 0, 0.7f}}});
    close = &window->add<Button>(ButtonDef{.widget = {.name = "UIHide", .rect = RectDef::at(Anchor::Top, {0, 300}, {200, 100})},
                                           .onClick = [this] { clicks.push_back("UIHide"); }});
  }

  // Both ratios are 0.5 at this size, so the scale is 0.5 whatever the match.
  Canvas canvas{{.screenSize = {540, 960}}};
  // These point at widgets held in the canvas's tree and do not keep them alive.
  Button* start = nullptr;
  Button* settings = nullptr;
  Group* window = nullptr;
  Button* close = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(CanvasInput, HitTestingFindsTheTopmostButtonAndRespectsBlockers) {
  EXPECT_EQ(canvas.buttonAt({270, 480}), start) << "the label on the button does not stop the tap";
  // The button spans 160 units and sits 20 in from the top right corner; halved, that is a 10
  // pixel margin plus 40 to its middle.
  EXPECT_EQ(canvas.buttonAt({540 - 10 - 40, 10 + 40}), settings);
  EXPECT_EQ(canvas.buttonAt({20, 900}), nullptr);
  EXPECT_FALSE(canvas.tap({20, 900})) << "empty space leaves the tap to the match";

  window->setActive(true);
  EXPECT_EQ(canvas.buttonAt({270, 480}), nullptr) << "the backdrop covers the start button";
  // The result of tap tells whether the UI took it, not whether a button was clicked: here it is
  // true although buttonAt finds none.
  EXPECT_TRUE(canvas.tap({270, 480})) << "but the UI still takes the tap";
  EXPECT_EQ(canvas.buttonAt({270, 175}), close);
  EXPECT_TRUE(clicks.empty());

  close->setInteractable(false);
  EXPECT_EQ(canvas.buttonAt({270, 175}), nullptr);
}

TEST_F(CanvasInput, AClickNeedsPressAndReleaseOnTheSameButton) {
  EXPECT_TRUE(canvas.pointerDown({270, 480}));
  EXPECT_TRUE(start->isPressed());
  // The pressed scale reaches worldRect through update. The rect is in canvas units, hence the
  // comparison with 400 and not 200 pixels.
  canvas.update();
  EXPECT_LT(start->worldRect().w, 400.f) << "pressed buttons shrink a little";
  EXPECT_TRUE(canvas.pointerUp({270, 480}));
  EXPECT_FALSE(start->isPressed());

  canvas.pointerDown({270, 480});
  // Adds nothing to the list, so the single "GameStart" expected below comes from the first press.
  canvas.pointerUp({20, 900});  // slid off
  canvas.tap({500, 50});
  EXPECT_EQ(clicks, (std::vector<std::string>{"GameStart", "OpenSettingUI"}));
}

TEST_F(CanvasInput, ClickByNamePressesOnlyVisibleButtons) {
  log::Capture capture;
  EXPECT_FALSE(canvas.click("UIHide")) << "its window is hidden";
  EXPECT_FALSE(canvas.click("NoSuchButton"));
  EXPECT_FALSE(canvas.click("StartText")) << "a label is not a button";
  EXPECT_TRUE(capture.contains("click: no visible button \"UIHide\"; shown: GameStart, OpenSettingUI"));
  EXPECT_TRUE(capture.contains("click: no visible button \"NoSuchButton\""));
  EXPECT_EQ(capture.lines().size(), 3u) << "one line a refusal";

  window->setActive(true);
  EXPECT_TRUE(canvas.click("UIHide"));
  // The alpha is set on the window, not the button: a faded parent is enough to refuse the click.
  window->setAlpha(0);
  EXPECT_FALSE(canvas.click("UIHide")) << "faded out to nothing";
  EXPECT_TRUE(canvas.click("GameStart")) << "click by name ignores what lies in front";
  EXPECT_EQ(clicks, (std::vector<std::string>{"UIHide", "GameStart"}));
}

TEST_F(CanvasInput, AHandlerMayDestroyItsOwnButton) {
  // The button is destroyed while its click is still being delivered, so the tap path cannot count
  // on it once the handler returns. `settings` dangles from then on, which is why the checks go by
  // name.
  settings->setOnClick([this] { canvas.root().destroyChild(*settings); });
  EXPECT_TRUE(canvas.tap({500, 50}));
  EXPECT_EQ(canvas.find("OpenSettingUI"), nullptr);
  EXPECT_FALSE(canvas.click("OpenSettingUI"));
}

}  // namespace
}  // namespace vt::ui
