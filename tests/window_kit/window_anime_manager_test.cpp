#include "window_kit/window_anime_manager.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"

namespace vt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A window tree: root, backdrop, two sliding panels and a close button, wired as asked.
struct WindowParts {
  bool backdrop = true;
  bool panels = true;
  bool close = true;
};

class WindowAnimeTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }

  void build(WindowParts parts = {}) {
    root = &canvasRoot.add<ui::Group>(ui::WidgetDef{.name = "Window"});
    auto& bg = root->add<ui::Image>(ui::ImageDef{.widget = {.name = "BG", .color = {0, 0, 0, 0.3f}}});
    auto& window = root->add<ui::Group>(ui::WidgetDef{.name = "Panel", .rect = {.offset = {250, 0}}});
    auto& cell = root->add<ui::Group>(ui::WidgetDef{.name = "Cell", .rect = {.offset = {-40, 0}}});
    auto& close = root->add<ui::Group>(ui::WidgetDef{.name = "CloseBtn", .active = false});
    panel = &window;
    second = &cell;
    closeBtn = &close;
    backdrop = &bg;
    anime = &scene.createObject("WindowManager").addComponent<WindowAnimeManager>();
    if (parts.backdrop) {
      anime->MainUIBG = bg.ref();
      anime->MainUI = root->ref();
    }
    if (parts.panels) {
      anime->WindowUI = window.ref();
      anime->CellUI = cell.ref();
    }
    if (parts.close) anime->CloseBtn = close.ref();
  }

  void runSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.runFrame(kFrame);
  }

  Scene scene;
  ui::Group canvasRoot;
  ui::Group* root = nullptr;
  ui::Widget* panel = nullptr;
  ui::Widget* second = nullptr;
  ui::Widget* closeBtn = nullptr;
  ui::Widget* backdrop = nullptr;
  WindowAnimeManager* anime = nullptr;
};

TEST_F(WindowAnimeTest, OpeningSlidesPanelsFromTheLeftAndShowsCloseWhenTheFadeEnds) {
  build();
  log::Capture capture;
  anime->ShowWindowAnime();
  EXPECT_EQ(panel->rect().offset.x, -700.f) << "panels start at -700 whatever the scene placed them at";
  EXPECT_EQ(second->rect().offset.x, -700.f);
  EXPECT_EQ(backdrop->color(), (ui::Color{0, 0, 0, 0}));
  const std::vector<std::string> logged{"!!!!!!!!!!!!!!window1", "!!!!!!!!!!!!!!window2", "!!!!!!!!!!!!!!window3",
                                        "!!!!!!!!!!!!!!window4"};
  EXPECT_EQ(capture.lines(), logged);

  runSeconds(0.2);
  EXPECT_GT(panel->rect().offset.x, -700.f);
  EXPECT_LT(panel->rect().offset.x, 0.f);
  EXPECT_GT(backdrop->color().a, 0.f);
  EXPECT_FALSE(closeBtn->activeSelf()) << "the close button waits for the backdrop";

  runSeconds(0.2);  // 0.4 s: past 0.35
  EXPECT_TRUE(closeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->rect().offset.x, 0.f);
  EXPECT_FLOAT_EQ(second->rect().offset.x, 0.f);
  EXPECT_FLOAT_EQ(backdrop->color().a, 0.7f);
  EXPECT_FALSE(anime->animating());
}

TEST_F(WindowAnimeTest, CloseButtonAndRootFollowTheDuration) {
  struct Case {
    float duration;
  };
  for (Case c : {Case{0.35f}, Case{1.0f}}) {
    SCOPED_TRACE(c.duration);
    if (root) canvasRoot.destroyChild(*root);
    build();
    anime->AnimeDuration = c.duration;
    anime->ShowWindowAnime();
    runSeconds(c.duration - 2 * kFrame);
    EXPECT_FALSE(closeBtn->activeSelf());
    runSeconds(3 * kFrame);
    EXPECT_TRUE(closeBtn->activeSelf());

    anime->HideWindowAnime();
    EXPECT_FALSE(closeBtn->activeSelf()) << "the close button goes at once";
    runSeconds(c.duration - 2 * kFrame);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_GT(panel->rect().offset.x, 0.f);
    runSeconds(3 * kFrame);
    EXPECT_FALSE(root->activeSelf()) << "hidden when the fade-out completes";
    EXPECT_FLOAT_EQ(panel->rect().offset.x, 700.f);
    EXPECT_FLOAT_EQ(backdrop->color().a, 0.f);
  }
}

TEST_F(WindowAnimeTest, WindowWithoutBackdropSlidesOutButStaysShown) {
  build({.backdrop = false});
  anime->ShowWindowAnime();
  runSeconds(1);
  EXPECT_FALSE(closeBtn->activeSelf()) << "only the backdrop's fade shows the close button";
  EXPECT_FLOAT_EQ(backdrop->color().a, 0.3f) << "an unwired backdrop is left alone";
  anime->HideWindowAnime();
  runSeconds(1);
  EXPECT_FLOAT_EQ(panel->rect().offset.x, 700.f);
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(WindowAnimeTest, WindowWithoutPanelsOnlyFades) {
  build({.panels = false});
  anime->ShowWindowAnime();
  runSeconds(1);
  EXPECT_EQ(panel->rect().offset.x, 250.f);
  EXPECT_EQ(second->rect().offset.x, -40.f);
  EXPECT_TRUE(closeBtn->activeSelf());
  anime->HideWindowAnime();
  runSeconds(1);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(WindowAnimeTest, ReopeningBeforeTheCloseEndsKeepsTheWindowOpen) {
  build();
  anime->ShowWindowAnime();
  runSeconds(1);
  anime->HideWindowAnime();
  runSeconds(0.15);
  root->setActive(true);  // the window's manager shows its root again
  anime->ShowWindowAnime();
  runSeconds(1);
  EXPECT_TRUE(root->activeSelf()) << "the earlier fade-out must not hide the reopened window";
  EXPECT_TRUE(closeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->rect().offset.x, 0.f);
  EXPECT_FLOAT_EQ(backdrop->color().a, 0.7f);
}

TEST_F(WindowAnimeTest, ClosingDuringTheOpeningStartsFromWhereThePanelsAre) {
  build();
  anime->ShowWindowAnime();
  runSeconds(0.1);
  const float x = panel->rect().offset.x;
  const float alpha = backdrop->color().a;
  ASSERT_LT(x, 0.f);
  anime->HideWindowAnime();
  scene.runFrame(kFrame);
  EXPECT_GT(panel->rect().offset.x, x) << "moving right from the current position, not from 0";
  EXPECT_LT(panel->rect().offset.x, x + 200);
  EXPECT_LE(backdrop->color().a, alpha);
  runSeconds(1);
  EXPECT_FALSE(closeBtn->activeSelf()) << "the opening's fade was killed before it could show close";
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(WindowAnimeTest, TwoWindowsAnimateIndependently) {
  build();
  WindowAnimeManager* first = anime;
  ui::Group* firstRoot = root;
  build();
  first->ShowWindowAnime();
  first->HideWindowAnime();
  anime->ShowWindowAnime();  // kills only its own tweens
  runSeconds(1);
  EXPECT_FALSE(firstRoot->activeSelf());
  EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace vt
