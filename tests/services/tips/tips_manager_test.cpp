/*
 * Tests the toast box that shows short messages one at a time. ShowMessage displays a message at
 * once when the box is free and queues it otherwise; a toast stays for its duration, slides out
 * for 0.75 seconds, and then the next request gets its turn unless it has waited too long. Time
 * moves only through scene frames, so the tests step whole frames and check on both sides of each
 * change.
 */
#include "services/tips/tips_manager.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace vt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class TipsManagerTest : public ::testing::Test {
 protected:
  // Builds the box by hand, inactive at first, and connects it to the manager. The measure counts
  // 10 units per character, so expected widths can be worked out from the text length.
  void SetUp() override {
    log::setStdoutEnabled(false);
    box = &canvasRoot.add<ui::Group>(ui::WidgetDef{.name = "TipsUI", .active = false});
    background = &box->add<ui::Image>(ui::ImageDef{.widget = {.name = "TipsBG", .rect = {.size = {400, 110}}}});
    label = &box->add<ui::Label>(ui::LabelDef{.widget = {.name = "TipsText"}, .fontSize = 40});
    tips = &scene.createObject("Tips").addComponent<TipsManager>();
    tips->TipsUI = box->ref();
    tips->backgroundTransform = background->ref();
    tips->messageTransform = label->ref();
    tips->measureText = [](const ui::Label& l) { return 10.f * static_cast<float>(l.text().size()); };
  }

  void runSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // lands just below a whole number.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.runFrame(kFrame);
  }

  Scene scene;
  ui::Group canvasRoot;
  ui::Group* box = nullptr;
  ui::Image* background = nullptr;
  ui::Label* label = nullptr;
  TipsManager* tips = nullptr;
};

TEST_F(TipsManagerTest, RegistersItselfAndShowsAFreeRequestAtOnce) {
  EXPECT_EQ(TipsManager::instance, tips);
  tips->ShowMessage("+50 Coins", 2);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_TRUE(tips->isShowing);
  EXPECT_TRUE(tips->showParameter());
  EXPECT_EQ(label->text(), "+50 Coins");
  // "+50 Coins" has nine characters, hence the 90.
  EXPECT_FLOAT_EQ(background->rect().size.x, 90.f + 30.f) << "preferred width plus 30";
  EXPECT_FLOAT_EQ(background->rect().size.y, 110.f) << "the height stays as built";
}

TEST_F(TipsManagerTest, ToastStaysForItsDurationThenSlidesOutForThreeQuarters) {
  tips->ShowMessage("UpGrade!", 1);
  // This runs 58 frames, just short of the 60 in one second; the next three reach 61. The slide
  // then lasts until about frame 105, so the checks at 103 and 106 enclose its end.
  runSeconds(1 - 2 * kFrame);
  EXPECT_TRUE(tips->showParameter());
  runSeconds(3 * kFrame);
  EXPECT_FALSE(tips->showParameter()) << "Hide after the duration";
  EXPECT_TRUE(tips->isShowing) << "still sliding out";
  EXPECT_TRUE(box->activeSelf());
  runSeconds(0.75 - 3 * kFrame);
  EXPECT_TRUE(tips->isShowing);
  runSeconds(3 * kFrame);
  EXPECT_FALSE(tips->isShowing);
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(TipsManagerTest, RequestsThatWaitedMoreThanTwoSecondsAreDropped) {
  tips->ShowMessage("first", 2);
  tips->ShowMessage("second", 2);
  tips->ShowMessage("third", 2);
  // The first message went straight to the box, so two are left waiting.
  EXPECT_EQ(tips->queue.size(), 2u);
  // The first toast is over after 2 + 0.75 = 2.75 seconds, just inside this run. Both waiting
  // requests are past the limit by then and go in one pass.
  runSeconds(2.8);
  EXPECT_FALSE(tips->isShowing) << "the other two waited 2.75 s and were dropped";
  EXPECT_TRUE(tips->queue.empty());
  EXPECT_EQ(label->text(), "first");
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(TipsManagerTest, AFreshWaitingRequestFollowsInOrder) {
  tips->ShowMessage("Changed!", 0.5f);
  runSeconds(0.5);
  tips->ShowMessage("+3 Coins", 2);  // waits 0.75 s
  tips->ShowMessage("-200 Coins", 2);
  // The first toast ends at 0.5 + 0.75 = 1.25 seconds and the clock is now at 1.3, so the second
  // message has just appeared.
  runSeconds(0.8);
  EXPECT_TRUE(tips->isShowing);
  EXPECT_TRUE(tips->showParameter());
  EXPECT_EQ(label->text(), "+3 Coins");
  EXPECT_EQ(tips->queue.size(), 1u);
  runSeconds(2.8);
  EXPECT_FALSE(tips->isShowing) << "the third waited 3.5 s by its turn";
  EXPECT_EQ(label->text(), "+3 Coins");
}

TEST_F(TipsManagerTest, BoxSlidesBackToItsRestingPlace) {
  box->rect().offset.y = 300;
  tips->ShowMessage("hello", 2);
  EXPECT_LT(box->rect().offset.y, 300.f) << "starts above its place";
  EXPECT_FLOAT_EQ(box->alpha(), 0.f);
  runSeconds(0.6);
  EXPECT_NEAR(box->rect().offset.y, 300.f, 0.01f);
  EXPECT_FLOAT_EQ(box->alpha(), 1.f);
  // Now 2.6 seconds in: the slide out began at 2 and has run 0.6 of its 0.75 seconds.
  runSeconds(2.0);
  EXPECT_LT(box->alpha(), 0.5f) << "fading while it slides out";
  runSeconds(0.5);
  tips->ShowMessage("again", 2);
  runSeconds(0.6);
  // Taking the resting place from wherever the last slide ended would make the box drift with
  // every toast.
  EXPECT_NEAR(box->rect().offset.y, 300.f, 0.01f) << "the resting place is kept between toasts";
}

TEST_F(TipsManagerTest, WithoutAMeasureTheWidthGrowsWithTheText) {
  tips->measureText = nullptr;
  tips->SetMessage("short");
  const float shortWidth = background->rect().size.x;
  tips->SetMessage("a considerably longer message");
  // The second text is 24 characters longer, so the fallback estimate has to allow more than 8
  // units for each.
  EXPECT_GT(background->rect().size.x, shortWidth + 200);
}

}  // namespace
}  // namespace vt
