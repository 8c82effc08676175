// How the match feels through the screens: a late tap on the result screen's buttons, hints that
// keep apart, and the feedback of hits and goals, none of which touches the match itself.
#include "core/match/match_juice.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens_test_support.hpp"

namespace vt::test {
namespace {

class MatchFeelTest : public ScreensTest {
 protected:
  /// A press as the window makes it: to the match's input and to the canvas.
  void press(glm::vec2 pixel) {
    world->scene().input().pushPress(pixel);
    screens->pointerDown(pixel);
    screens->pointerUp(pixel);
    frames(1);
  }
  /// The centre of the shown widget `name`, in window pixels.
  glm::vec2 centreOf(const std::string& name) {
    ui::Canvas& canvas = screens->canvas();
    canvas.update();
    ui::Widget* w = canvas.find(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? canvas.toPixels(w->worldRect()).center() : glm::vec2(0);
  }
  int ballsShot() { return gm().LEVEL.ballNumber - static_cast<int>(gm().BallsList.size()); }
};

// A press after the pass countdown has run out, by where and how late it lands.
struct LateTap {
  const char* what;
  bool onNextButton;
  double after;  // seconds after the screen closed
  bool shoots;
};

void PrintTo(const LateTap& c, std::ostream* os) { *os << c.what; }

class LateTapTest : public MatchFeelTest, public ::testing::WithParamInterface<LateTap> {};

TEST_P(LateTapTest, OnlyAPressAwayFromTheButtonsOrLaterShoots) {
  const LateTap c = GetParam();
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  const glm::vec2 next = centreOf("PlayNext");
  const glm::vec2 field = {0.2f * kScreen.x, 0.3f * kScreen.y};
  ASSERT_FALSE(screens->canvas().buttonAt(field)) << "the field spot must be off the buttons";
  while (screens->gameOverUI().gameOverUI.get()->activeSelf()) frames(1);
  seconds(c.after);
  ASSERT_EQ(ballsShot(), 0);
  press(c.onNextButton ? next : field);
  EXPECT_EQ(ballsShot(), c.shoots ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ResultScreenClosed, LateTapTest,
    ::testing::Values(LateTap{"OnNextJustAfterShotsOpen", true, 0.15, false},
                      LateTap{"OnNextAtThreeTenths", true, 0.3, false},
                      LateTap{"OnNextAfterHalfASecond", true, 0.5, true},
                      LateTap{"OnTheFieldJustAfterShotsOpen", false, 0.15, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MatchFeelTest, ALateTapAfterReplayFromTheFailedPanelShootsNothingEither) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  failLevel();
  const glm::vec2 replay = centreOf("RePlay");
  ASSERT_TRUE(click("RePlay"));
  seconds(0.2);
  press(replay);
  EXPECT_EQ(ballsShot(), 0);
}

// All three hints at once, on a tall and a wide screen: apart, off the ring's centre and the lane.
class HintLayoutTest : public MatchFeelTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(HintLayoutTest, NoTwoHintsOverlapAndNoneCoversTheRingsCentre) {
  screens->resize(GetParam());
  world->scene().input().setScreenSize(GetParam());
  ASSERT_TRUE(click("GameStart"));
  GameUI& hud = screens->gameUI();
  for (const ui::WidgetRef& hint : {hud.tourobj1, hud.tourobj2, hud.tourobj3}) hint.get()->setActive(true);
  ui::Canvas& canvas = screens->canvas();
  canvas.update();
  // The camera looks at the ring's pivot, so its centre is the middle of the screen.
  const glm::vec2 centre = canvas.size() / 2.f;
  std::vector<ui::Rect> bubbles;
  for (const char* name : {"tourobj1Bubble", "tourobj2Bubble", "tourobj3Bubble"}) {
    const ui::Rect r = canvas.find(name)->worldRect();
    EXPECT_FALSE(r.contains(centre)) << name;
    // Nor the lane the balls fly up, a ball's width about the middle.
    const float lane = 0.05f * canvas.size().x;
    EXPECT_TRUE(r.x + r.w <= centre.x - lane || r.x >= centre.x + lane) << name << " lies on the lane";
    bubbles.push_back(r);
  }
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
      const ui::Rect& a = bubbles[i];
      const ui::Rect& b = bubbles[j];
      const bool apart = a.y + a.h <= b.y || b.y + b.h <= a.y || a.x + a.w <= b.x || b.x + b.w <= a.x;
      EXPECT_TRUE(apart) << "hints " << i + 1 << " and " << j + 1 << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HintLayoutTest, ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 960}),
                         [](const auto& info) { return info.param.x == 540 ? std::string("Tall9x16") : std::string("Wide3x4"); });

TEST_F(MatchFeelTest, EveryGoalPopsTheCounterAndItSettlesBack) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  ui::Widget& pill = *screens->gameUI().ballPill.get();
  DotManager* ball = gm().BallsList.front().get();
  gm().ShootDot(*ball);
  gm().OnDespawnedDotOnTarget(*ball);
  frames(6);  // a tenth of a second: near the top of the pop
  EXPECT_GT(pill.scale().x, 1.1f);
  seconds(0.3);
  EXPECT_FLOAT_EQ(pill.scale().x, 1.f);
}

TEST_F(MatchFeelTest, ThePowerBarGlowsOnlyAsItNearsFull) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  const ui::Image& glow = *screens->gameUI().powerGlow.get();
  const HudJuiceDef& juice = screens->gameUI().juice;
  struct Case {
    float fill;
    bool glows;
  };
  for (const Case c : {Case{0.f, false}, Case{juice.glowFrom - 0.05f, false}, Case{0.95f, true}}) {
    screens->gameUI().powerFill.get()->setFillAmount(c.fill);
    frames(2);
    EXPECT_EQ(glow.activeSelf(), c.glows) << c.fill;
    if (c.glows) {
      EXPECT_GT(glow.alpha(), 0.5f) << c.fill;
    }
  }
}

TEST_F(MatchFeelTest, AHitFlashesTheScreenAndTheFlashFades) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  MatchJuice& juice = *MatchJuice::Instance;
  ui::Image& flash = *juice.hitFlash.get();
  juice.DefenderHit();
  EXPECT_TRUE(flash.activeSelf());
  EXPECT_FLOAT_EQ(flash.alpha(), juice.def.flashAlpha);
  seconds(juice.def.flashSeconds + 0.05);
  EXPECT_FALSE(flash.activeSelf());
}

}  // namespace
}  // namespace vt::test
