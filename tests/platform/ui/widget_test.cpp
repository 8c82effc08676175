/*
 * Checks where widgets land on screen and how they behave as a tree. The layout tests add widgets
 * under a canvas root, run canvas.update() and compare world rectangles with sums worked out by
 * hand; a rectangle is read only after an update that follows the last change. The tree test needs
 * no canvas, since lookup, activity and handles work on a bare Group. The layout group tests share
 * a fixture that builds one 600 x 400 container with four items of different heights.
 */
#include "platform/ui/widget.hpp"

#include <gtest/gtest.h>

#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/progress_bar.hpp"

namespace vt::ui {
namespace {

void expectRect(const Rect& actual, Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.w, expected.w);
  EXPECT_FLOAT_EQ(actual.h, expected.h);
}

TEST(WidgetLayout, AnchorsPivotsStretchAndScale) {
  Canvas canvas;  // 1080 x 1920, screen the same size
  Widget& root = canvas.root();
  struct Case {
    const char* name;
    RectDef rect;
    Rect expected;
  };
  // Offsets run right and down from the anchor, with the widget's matching point placed there.
  // BottomRight: x = 1080 - 20 - 100 = 960, y = 1920 - 30 - 50 = 1840. Center: x = 540 - 100 =
  // 440, y = 960 - 100 - 40 = 820. Stretch takes left, top, right and bottom margins, so its width
  // is 1080 - 10 - 30 = 1040. TopBand spans the parent's width, and its -40 is added to that: 1040
  // wide, centred at x = 20.
  const Case cases[] = {
      {"TopLeft", RectDef::at(Anchor::TopLeft, {20, 30}, {100, 50}), {20, 30, 100, 50}},
      {"BottomRight", RectDef::at(Anchor::BottomRight, {-20, -30}, {100, 50}), {960, 1840, 100, 50}},
      {"Center", RectDef::at(Anchor::Center, {0, -100}, {200, 80}), {440, 820, 200, 80}},
      {"Top", RectDef::at(Anchor::Top, {0, 40}, {300, 60}), {390, 40, 300, 60}},
      {"Stretch", RectDef::stretch(10, 20, 30, 40), {10, 20, 1040, 1860}},
      {"TopBand", RectDef{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 150}}, {20, 0, 1040, 150}},
  };
  // The name doubles as the key for find() below, so each case needs its own.
  for (const Case& c : cases) root.add<Group>(WidgetDef{.name = c.name, .rect = c.rect});
  canvas.update();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRect(root.find(c.name)->worldRect(), c.expected);
  }
}

TEST(WidgetLayout, ParentScaleAndAlphaCarryToChildren) {
  Canvas canvas;
  auto& panel = canvas.root().add<Group>(WidgetDef{.name = "Panel",
                                                   .rect = RectDef::at(Anchor::Center, {0, 0}, {400, 200}),
                                                   .alpha = 0.5f,
                                                   .scale = {0.5f, 0.5f}});
  auto& child = panel.add<Group>(
      WidgetDef{.name = "Child", .rect = RectDef::at(Anchor::TopLeft, {40, 20}, {100, 100}), .alpha = 0.5f});
  canvas.update();
  // The panel shrinks about its centre (540, 960) to 200 x 100.
  expectRect(panel.worldRect(), {440, 910, 200, 100});
  // Offset and size both take the panel's scale: x = 440 + 40 * 0.5 = 460, y = 910 + 20 * 0.5 =
  // 920, side 100 * 0.5 = 50. Alpha multiplies down the tree, 0.5 * 0.5 = 0.25.
  expectRect(child.worldRect(), {460, 920, 50, 50});
  EXPECT_FLOAT_EQ(child.worldAlpha(), 0.25f);
}

TEST(WidgetTree, ActivityFindAndHandlesThatOutliveWidgets) {
  Group root(WidgetDef{.name = "Root"});
  auto& window = root.add<Group>(WidgetDef{.name = "Window"});
  auto& close = window.add<Group>(WidgetDef{.name = "CloseBtn"});
  EXPECT_EQ(root.find("CloseBtn"), &close);
  EXPECT_EQ(root.find("Nothing"), nullptr);
  EXPECT_EQ(root.findAs<Image>("CloseBtn"), nullptr) << "found, but not an image";

  // Switching a parent off leaves the child's own flag alone, so switching it back on restores the
  // child without touching it.
  window.setActive(false);
  EXPECT_TRUE(close.activeSelf());
  EXPECT_FALSE(close.activeInHierarchy());
  window.setActive(true);
  EXPECT_TRUE(close.activeInHierarchy());

  WidgetRef ref = close.ref();
  EXPECT_EQ(ref.get(), &close);
  // Destroying the window takes its button along. From here on the references window and close
  // dangle, and only ref may still be asked.
  ASSERT_TRUE(root.destroyChild(window));
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(root.destroyChild(root)) << "not its own child";
}

class LayoutGroupTest : public ::testing::Test {
 protected:
  // Replaces whatever rect the caller's def carries. The items are 100 wide and 50, 60, 70 and 80
  // high, so a wrong cross-axis position or a wrong running offset shows up in the numbers. They
  // all ask for the centre, which means their final places come from the group.
  LayoutGroup& makeLayout(LayoutDef def) {
    def.widget.rect = RectDef::at(Anchor::TopLeft, {0, 0}, {600, 400});
    auto& layout = canvas.root().add<LayoutGroup>(def);
    for (int i = 0; i < 4; ++i) {
      layout.add<Group>(WidgetDef{.name = "Item" + std::to_string(i),
                                  .rect = RectDef::at(Anchor::Center, {0, 0}, {100, 50 + 10.f * i})});
    }
    return layout;
  }
  // The name must exist: the result of find() is used without a null check.
  Rect rectOf(const char* name) { return canvas.find(name)->worldRect(); }
  Canvas canvas;
};

TEST_F(LayoutGroupTest, RowCentresTheBlockAndSkipsInactiveChildren) {
  auto& row = makeLayout({.direction = LayoutDirection::Horizontal, .spacing = {20, 0}});
  canvas.find("Item1")->setActive(false);
  canvas.update();
  // Three items of 100 with two gaps of 20: 340 wide, starting at (600 - 340) / 2 = 130.
  expectRect(rectOf("Item0"), {130, 175, 100, 50});
  // Item1 leaves no gap behind, so x = 130 + 100 + 20 = 250. Across the row each item is centred
  // by its own height: (400 - 70) / 2 = 165.
  expectRect(rectOf("Item2"), {250, 165, 100, 70});
  expectRect(rectOf("Item3"), {370, 160, 100, 80});
  EXPECT_EQ(row.direction(), LayoutDirection::Horizontal);
}

TEST_F(LayoutGroupTest, ColumnFromTheTopWithPadding) {
  makeLayout({.direction = LayoutDirection::Vertical,
              .spacing = {0, 10},
              .padding = {0, 30, 0, 0},
              .align = LayoutAlign::Start});
  canvas.update();
  // The second padding value is the top one. Running down: 30, then 30 + 50 + 10 = 90, then 160
  // for Item2, then 160 + 70 + 10 = 240. Across, (600 - 100) / 2 = 250.
  expectRect(rectOf("Item0"), {250, 30, 100, 50});
  expectRect(rectOf("Item1"), {250, 90, 100, 60});
  expectRect(rectOf("Item3"), {250, 240, 100, 80});
}

TEST_F(LayoutGroupTest, GridFitsColumnsToTheWidth) {
  auto& grid = makeLayout({.direction = LayoutDirection::Grid, .spacing = {20, 10}, .cellSize = {180, 100}});
  canvas.update();
  EXPECT_EQ(grid.columnsUsed(), 3) << "3 x 180 + 2 x 20 = 580 fits in 600, 4 columns do not";
  // Cells override the items' own sizes. A full row starts at (600 - 580) / 2 = 10 and steps by
  // 200; the lone Item3 starts at (600 - 180) / 2 = 210, one row of 100 + 10 further down.
  expectRect(rectOf("Item0"), {10, 0, 180, 100});
  expectRect(rectOf("Item2"), {410, 0, 180, 100});
  expectRect(rectOf("Item3"), {210, 110, 180, 100});  // a short last row is centred on its own
}

TEST(ProgressBarLayout, TheFillGrowsFromTheLeftWithTheValue) {
  Canvas canvas;
  auto& bar = canvas.root().add<ProgressBar>(ProgressBarDef{
      .widget = {.name = "Bar", .rect = RectDef::at(Anchor::TopLeft, {100, 100}, {820, 60})}, .inset = 10, .value = 0.5f});
  canvas.update();
  expectRect(bar.track().worldRect(), {100, 100, 820, 60});
  // The inset comes off both sides before the value is applied: (820 - 2 * 10) * 0.5 = 400 wide,
  // 60 - 2 * 10 = 40 high.
  expectRect(bar.fill().worldRect(), {110, 110, 400, 40});
  EXPECT_FLOAT_EQ(bar.track().style().cornerRadius, 30) << "a pill by default";

  // Values are clamped to 0..1, so 7 fills the whole 800 and -1 counts as empty.
  bar.setValue(7);
  canvas.update();
  EXPECT_FLOAT_EQ(bar.value(), 1);
  expectRect(bar.fill().worldRect(), {110, 110, 800, 40});
  bar.setValue(-1);
  canvas.update();
  EXPECT_FALSE(bar.fill().activeSelf()) << "an empty bar shows no sliver of fill";
}

}  // namespace
}  // namespace vt::ui
