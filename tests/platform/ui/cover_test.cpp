// What a tap meets: where `click` aims on a button partly under something else, and what covers
// one that no tap can reach. Coordinates are window pixels of a half-size window.
#include "platform/ui/cover.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace vt::ui {
namespace {

class Cover : public ::testing::Test {
 protected:
  void SetUp() override {
    Widget& root = canvas.root();
    // 200 x 100 pixels in the middle: x 170..370, y 430..530.
    start = &root.add<Button>(ButtonDef{.widget = {.name = "GameStart", .rect = RectDef::at(Anchor::Center, {0, 0}, {400, 200})}});
    label = &start->add<Label>(LabelDef{.widget = {.name = "StartText", .rect = RectDef::stretch()}, .text = "Play"});
    // Half off the right edge: x 500..580 on a 540 wide window.
    edge = &root.add<Button>(ButtonDef{.widget = {.name = "Edge", .rect = RectDef::at(Anchor::Right, {80, 0}, {160, 160})}});
    daily = &root.add<Group>(WidgetDef{.name = "Daily", .rect = RectDef::stretch(), .active = false});
  }

  Image& addToDaily(const char* name, RectDef rect) {
    return daily->add<Image>(ImageDef{.widget = {.name = name, .rect = rect, .color = {0, 0, 0, 0.7f}}});
  }

  Canvas canvas{{.screenSize = {540, 960}}};
  Button* start = nullptr;
  Label* label = nullptr;
  Button* edge = nullptr;
  Group* daily = nullptr;
};

TEST_F(Cover, AClickAimsAtTheMiddleOfWhatATapReaches) {
  ClickAim aim = aimClick(canvas, "GameStart");
  ASSERT_TRUE(aim.point) << aim.problem;
  EXPECT_NEAR(aim.point->x, 270, 1);
  EXPECT_NEAR(aim.point->y, 480, 1);
  EXPECT_FALSE(isCovered(canvas, *label)) << "its own label lies on it, not over it";

  aim = aimClick(canvas, "Edge");
  ASSERT_TRUE(aim.point);
  EXPECT_LT(aim.point->x, 540) << "only the part on the screen can be tapped";
  EXPECT_EQ(canvas.buttonAt(*aim.point), edge);

  // A panel over the left half of the start button.
  daily->setActive(true);
  addToDaily("Panel", RectDef::at(Anchor::TopLeft, {0, 0}, {540, 1920}));
  aim = aimClick(canvas, "GameStart");
  ASSERT_TRUE(aim.point) << aim.problem;
  EXPECT_GT(aim.point->x, 270);
  EXPECT_EQ(canvas.buttonAt(*aim.point), start);
  EXPECT_FALSE(isCovered(canvas, *start)) << "a part is still there to tap";
}

TEST_F(Cover, AButtonUnderAWindowIsCoveredAndTheClickNamesWhatCoversIt) {
  daily->setActive(true);
  Image& backdrop = addToDaily("DailyBackdrop", RectDef::stretch());
  const ClickAim aim = aimClick(canvas, "GameStart");
  EXPECT_FALSE(aim.point);
  EXPECT_TRUE(aim.covered);
  EXPECT_EQ(aim.problem, "click: \"GameStart\" is covered by DailyBackdrop of Daily");
  EXPECT_TRUE(isCovered(canvas, *start));
  EXPECT_TRUE(isCovered(canvas, *label));
  EXPECT_FALSE(isCovered(canvas, backdrop));
  EXPECT_EQ(&layerOf(backdrop), daily);

  // A backdrop that lets taps through covers nothing.
  backdrop.setRaycastTarget(false);
  EXPECT_TRUE(aimClick(canvas, "GameStart").point);

  const ClickAim unknown = aimClick(canvas, "Nowhere");
  EXPECT_FALSE(unknown.covered) << "an unknown name is not a cover";
  EXPECT_NE(unknown.problem.find("no visible button \"Nowhere\""), std::string::npos) << unknown.problem;
}

}  // namespace
}  // namespace vt::ui
