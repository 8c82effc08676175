/*
 * Plays clips on an animator by hand-fed time steps and checks what they do to widgets and which
 * named operations they call. A clip is built first, with its tracks and events, then moved into
 * the animator and started by name; its events look up their operation by name when they fire.
 * Each update takes a game time step and a real time step, and the clip's own setting decides
 * which of them moves it on.
 */
#include "platform/ui/ui_animator.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"

namespace vt::ui {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A result-screen style clip: four countdown steps a second apart and a sliding, fading panel.
class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStdoutEnabled(false);
    UiClip clip({.name = "WinUIAni", .duration = 4.2f});
    // Track keys are time, value and an optional ease. The events are added out of order, 3.2
    // first, so the tests also show that they fire by time and not by order of adding.
    clip.track(panel, ClipProperty::OffsetX, {{0, -700}, {0.5f, 0, ClipEase::EaseOut}})
        .track(panel, ClipProperty::Alpha, {{0, 0}, {0.5f, 1}})
        .event(3.2f, "winAni04")
        .event(0.2f, "winAni01")
        .event(1.2f, "winAni02")
        .event(2.2f, "winAni03");
    animator.addClip(std::move(clip));
    for (const char* op : {"winAni01", "winAni02", "winAni03", "winAni04"}) {
      // The time is read from inside the callback, so it is the clip's time at the moment of
      // firing.
      animator.setOperation(op, [this, op] { calls.push_back({op, animator.time()}); });
    }
  }

  void run(double seconds, double realFactor = 1) {
    // The small margin keeps rounding from adding a step: 90 additions of 1/60 may end just under
    // 1.5 and would otherwise start a 91st.
    for (double t = 0; t < seconds - 1e-9; t += kStep) animator.update(kStep, kStep * realFactor);
  }

  struct Call {
    std::string operation;
    float time;
  };
  // Declared before the animator, so the widget outlives the clip that writes to it.
  Group panel{WidgetDef{.name = "winUI"}};
  UiAnimator animator;
  std::vector<Call> calls;
};

TEST_F(ClipTest, EventsFireOnceEachInOrderAtTheirTimes) {
  ASSERT_TRUE(animator.play("WinUIAni"));
  run(6);
  ASSERT_EQ(calls.size(), 4u);
  const float expected[] = {0.2f, 1.2f, 2.2f, 3.2f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[i].operation, "winAni0" + std::to_string(i + 1));
    // An event fires on the first frame at or past its time, so it may be late by up to one step.
    EXPECT_NEAR(calls[i].time, expected[i], kStep + 1e-4) << "fired on the frame that reached its time";
  }
  EXPECT_FALSE(animator.isPlaying());
}

TEST_F(ClipTest, ALargeStepStillFiresEveryPassedEventOnce) {
  animator.play("WinUIAni");
  // One step of 2.5 passes the events at 0.2, 1.2 and 2.2. The next one runs far past the end of
  // the clip and must still fire the event at 3.2.
  animator.update(2.5, 2.5);
  EXPECT_EQ(calls.size(), 3u);
  animator.update(10, 10);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ClipTest, StopEndsTheCountdownWhereItIs) {
  animator.play("WinUIAni");
  run(1.5);
  animator.stop();
  run(5);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(animator.isPlaying());
}

TEST_F(ClipTest, AnOperationThatStopsTheClipHaltsTheRest) {
  // Setting an operation again replaces the one from SetUp. The step of 5 would pass all four
  // events, so a single call shows that stop() takes effect in the middle of an update.
  animator.setOperation("winAni01", [this] {
    calls.push_back({"winAni01", animator.time()});
    animator.stop();
  });
  animator.play("WinUIAni");
  animator.update(5, 5);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ClipTest, ReplayingRestartsFromTheBeginning) {
  animator.play("WinUIAni");
  run(2.5);
  EXPECT_TRUE(animator.play("WinUIAni"));
  run(5);
  // The first 2.5 seconds give three calls, and the full replay gives all four again.
  EXPECT_EQ(calls.size(), 3u + 4u);
}

TEST_F(ClipTest, TracksMoveTheirWidgetAndHoldTheLastKey) {
  animator.play("WinUIAni");
  // play() already applies the first keys, so the panel does not show for a frame at its old
  // place.
  EXPECT_FLOAT_EQ(panel.rect().offset.x, -700);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  animator.update(0.25, 0.25);
  EXPECT_FLOAT_EQ(panel.alpha(), 0.5f);
  // At 0.25 of 0.5 seconds the linear alpha is 0.5, while the eased offset has covered 525 of its
  // 700 units and stands at -175.
  EXPECT_FLOAT_EQ(panel.rect().offset.x, -700 + 700 * 0.75f) << "ease-out is three quarters there at half time";
  animator.update(1, 1);
  EXPECT_FLOAT_EQ(panel.rect().offset.x, 0);
  EXPECT_FLOAT_EQ(panel.alpha(), 1);
}

TEST_F(ClipTest, GameTimeClipsPauseWithTheGameAndRealTimeClipsDoNot) {
  Group toast{WidgetDef{.name = "TipsUI"}};
  UiClip real({.name = "Toast", .duration = 1, .time = ClipTime::Real});
  real.track(toast, ClipProperty::Scale, {{0, 0}, {1, 1}});
  animator.addClip(std::move(real));

  animator.play("WinUIAni");
  // Two seconds of real time pass here, enough for the events at 0.2 and 1.2 if the clip followed
  // real time.
  for (int i = 0; i < 120; ++i) animator.update(0, kStep);  // time scale 0
  EXPECT_TRUE(calls.empty());
  animator.play("Toast");
  animator.update(0, 0.5);
  EXPECT_FLOAT_EQ(toast.scale().x, 0.5f);
}

TEST_F(ClipTest, UnknownClipsAndOperationsAreReportedNotFatal) {
  log::Capture capture;
  EXPECT_FALSE(animator.play("FailUIAni"));
  EXPECT_TRUE(capture.contains("no clip named FailUIAni"));

  UiClip clip({.name = "Broken", .duration = 1});
  clip.event(0.5f, "missing");
  animator.addClip(std::move(clip));
  animator.play("Broken");
  animator.update(1, 1);
  // The step passes the event at 0.5 once, so the missing operation is reported once.
  EXPECT_EQ(capture.count("no operation missing"), 1u);

  Group* doomed = new Group(WidgetDef{.name = "Doomed"});
  UiClip orphan({.name = "Orphan", .duration = 1});
  orphan.track(*doomed, ClipProperty::Alpha, {{0, 0}, {1, 1}});
  // The widget goes before the clip is even added, so the track has to notice by itself that its
  // target no longer exists.
  delete doomed;
  animator.addClip(std::move(orphan));
  animator.play("Orphan");
  animator.update(0.5, 0.5);  // the target is gone: nothing to write, nothing to crash
  EXPECT_TRUE(animator.isPlaying("Orphan"));
}

}  // namespace
}  // namespace vt::ui
