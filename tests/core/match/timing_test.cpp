// When shots are accepted, and how the ring and the defenders move over time.
#include "core/level/level_manager.hpp"
#include "match_test_support.hpp"

#include "platform/tween/ease.hpp"

namespace vt::test {
namespace {

// ---- The touch gate and the shot rules ----

TEST_F(MatchTest, ShotsOpenATenthOfASecondAfterSetUpInRealTime) {
  world->StartLevel(1);
  world->RunFrames(3);
  shoot();
  EXPECT_EQ(gm().BallsList.size(), 6u) << "a tap 0.05 s after set-up is ignored";
  world->RunFrames(3);
  shoot();
  EXPECT_EQ(gm().BallsList.size(), 5u) << "a tap after 0.1 s is accepted";

  // Paused game time does not hold the opening back.
  world->StartLevel(1);
  scene().clock().setTimeScale(0);
  world->RunFrames(8);
  EXPECT_FALSE(gm().isGameOver);
  EXPECT_TRUE(gm().canShoot);
}

TEST_F(MatchTest, TapsInTheTopOrRightTenthNeverShoot) {
  // The window is 540 x 960; taps are in window pixels from the top left.
  struct Tap {
    glm::vec2 at;
    bool shoots;
  };
  const Tap taps[] = {
      {{270, 480}, true},  {{270, 97}, true},   {{270, 96}, false}, {{270, 0}, false},
      {{485, 480}, true},  {{486, 480}, false}, {{539, 959}, false}, {{0, 959}, true},
  };
  startLive(1);
  for (const Tap& t : taps) {
    if (gm().BallsList.empty()) startLive(1);
    const std::size_t before = gm().BallsList.size();
    world->Tap(t.at);
    world->RunFrames(1);
    EXPECT_EQ(gm().BallsList.size(), t.shoots ? before - 1 : before) << "tap at " << t.at.x << ", " << t.at.y;
  }
}

TEST_F(MatchTest, RapidTapsShootSeveralBallsThatIgnoreEachOther) {
  startLive(1);
  for (int i = 0; i < 4; ++i) shoot();
  EXPECT_EQ(gm().BallsList.size(), 2u);
  // Two presses in one frame are one touch.
  world->TapToShoot();
  world->TapToShoot();
  world->RunFrames(1);
  EXPECT_EQ(gm().BallsList.size(), 1u);
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 5; }, 120));
  EXPECT_FALSE(gm().isGameOver) << "balls touching each other are ignored";
}

TEST_F(MatchTest, TapsDuringBuildingAfterTheOutcomeOrWithAClosedGateDoNothing) {
  startLive(2);
  world->touch().BLOCK_INPUT = true;
  shoot();
  EXPECT_EQ(gm().BallsList.size(), 6u);
  world->touch().BLOCK_INPUT = false;
  gm().GameOver();
  shoot();
  EXPECT_EQ(gm().BallsList.size(), 6u);
}

// ---- The turn sequence ----

/// The ring's world angle, unwrapped from frame to frame.
class AngleTrack {
 public:
  explicit AngleTrack(float start) : last_(start), unwrapped_(start) {}
  float next(float reported) {
    float step = reported - last_;
    if (step > 180.f) step -= 360.f;
    if (step < -180.f) step += 360.f;
    last_ = reported;
    unwrapped_ += step;
    return unwrapped_;
  }

 private:
  float last_;
  float unwrapped_;
};

struct TurnCase {
  int level;
  int ease;         // easing number of the level's entry
  float seconds;    // rotateDelay
  bool clockwise;   // an even levelNumber in the level data
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << "level " << c.level; }

class TurnTest : public MatchTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, EachTurnFollowsTheLevelsCurveDurationAndDirection) {
  const TurnCase& c = GetParam();
  world->StartLevel(c.level);
  EXPECT_EQ(gm().LEVEL.rotateEaseType, c.ease);
  EXPECT_FLOAT_EQ(gm().rotateCircleDelay(), c.seconds);
  EXPECT_EQ(gm().LEVEL.levelNumber % 2 == 0, c.clockwise) << "levelNumber " << gm().LEVEL.levelNumber;
  const float a0 = gm().container->eulerAngles().z;
  AngleTrack track(a0);
  const int frames = static_cast<int>(std::lround(c.seconds * 60));
  std::vector<float> turned(frames + 1, 0.f);
  for (int f = 1; f <= frames; ++f) {
    world->RunFrames(1);
    turned[f] = track.next(gm().container->eulerAngles().z) - a0;
  }
  // The whole turn, read back through the curve at the middle.
  const Ease ease = easeFromNumber(c.ease);
  const int mid = frames / 2;
  const float total = turned[frames];
  if (c.clockwise) {
    EXPECT_LE(total, -360.f + 1e-2f);
    EXPECT_GE(total, -879.f - 1e-2f);
  } else {
    EXPECT_GE(total, -1e-2f);
    EXPECT_LE(total, 519.f + 1e-2f);
  }
  for (int f : {frames / 5, mid, frames * 4 / 5}) {
    const float expected = total * evaluateEase(ease, static_cast<float>(f) / static_cast<float>(frames));
    EXPECT_NEAR(turned[f], expected, 0.05f) << "frame " << f << " of " << frames;
  }
  EXPECT_EQ(logged("step complete"), 1u) << "one turn lasts rotateDelay";
}

INSTANTIATE_TEST_SUITE_P(Levels, TurnTest,
                         ::testing::Values(TurnCase{1, 1, 14.f, false},      // Linear, odd
                                           TurnCase{62, 5, 12.f, false},     // InQuad, levelNumber 63
                                           TurnCase{95, 13, 15.f, true},     // InOutQuart, levelNumber 96
                                           TurnCase{605, 1, 15.f, true},     // yoyo band, levelNumber 606
                                           TurnCase{1202, 13, 12.f, true}));  // plays entry 102

TEST_F(MatchTest, YoyoLevelsNeverTurnBack) {
  world->StartLevel(605);  // yoyo loops, 15 s a turn
  ASSERT_EQ(gm().LEVEL.rotateLoopType, 1);
  // Counter-clockwise (angles rising) on an odd levelNumber, clockwise on an even one.
  const float way = gm().LEVEL.levelNumber % 2 != 0 ? 1.f : -1.f;
  AngleTrack track(gm().container->eulerAngles().z);
  float previous = -1e9f;
  for (int f = 0; f < 60 * 46; ++f) {
    world->RunFrames(1);
    const float a = way * track.next(gm().container->eulerAngles().z);
    ASSERT_GE(a, previous - 1e-3f) << "frame " << f;
    previous = a;
  }
  EXPECT_EQ(logged("step complete"), 3u);
}

TEST_F(MatchTest, KillingTheTurnKeepsTheAngleAndTheNextSetUpTurnsOnFromIt) {
  startLive(3);
  world->RunSeconds(4.0);
  gm().GameOver();
  const float stopped = gm().container->eulerAngles().z;
  world->RunSeconds(2.0);
  EXPECT_FLOAT_EQ(gm().container->eulerAngles().z, stopped);
  world->StartLevel(3);
  EXPECT_NEAR(gm().container->eulerAngles().z, stopped, 1e-3f);
  world->RunFrames(30);
  EXPECT_NE(gm().container->eulerAngles().z, stopped);
}

// ---- The sway ----

/// One defender's distance to the ring's centre: its position in the ring holder, which sits on
/// the centre unscaled (the world position would add rounding from the turning ring).
float radiusOf(const GameObject& d) { return glm::length(d.localPosition()); }

/// Frames between changes of the first defender's distance to the centre, where longer than one.
std::vector<int> swayPauses(MatchWorld& world, int frames) {
  const GameObject& d = *world.game().container->child(0);
  float last = radiusOf(d);
  int since = 0;
  std::vector<int> pauses;
  for (int f = 0; f < frames; ++f) {
    world.RunFrames(1);
    ++since;
    if (radiusOf(d) != last) {
      if (since > 1) pauses.push_back(since);
      since = 0;
      last = radiusOf(d);
    }
  }
  return pauses;
}

struct SwayCase {
  int level;
  int defenders;
  std::vector<int> pauses;  // frames: in, out, in, ...
};
void PrintTo(const SwayCase& c, std::ostream* os) { *os << "level " << c.level; }

class SwayTest : public MatchTest, public ::testing::WithParamInterface<SwayCase> {};

TEST_P(SwayTest, PausesInsideAndOutsideAsTheLevelComputesThem) {
  // The pause follows the count, so the case pins it whatever the shipped data says.
  world->levels().GetLevel(GetParam().level).playerNumber = GetParam().defenders;
  world->StartLevel(GetParam().level);
  ASSERT_TRUE(gm().LEVEL.smoothDecal);
  std::vector<int> pauses = swayPauses(*world, 600);
  pauses.resize(std::min(pauses.size(), GetParam().pauses.size()));
  EXPECT_EQ(pauses, GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(Levels, SwayTest,
                         ::testing::Values(SwayCase{6, 5, {120, 60, 120}},    // 11 s, 5 defenders
                                           SwayCase{10, 5, {150, 75, 150}},  // 10 s, 5 defenders
                                           SwayCase{8, 3, {}}));             // 13 s, 3: no pause

TEST_F(MatchTest, OneSwayRunTakesSixtyNineStepsInAndSeventyOut) {
  world->levels().GetLevel(8).playerNumber = 3;
  world->StartLevel(8);  // 13 s and 3 defenders: no pauses, so every frame is one step
  const GameObject& d = *gm().container->child(0);
  const float d0 = gm().positionTouchBorder;
  int in = 1;  // the first step runs inside the set-up
  while (radiusOf(d) >= 0.5f * d0 && in < 200) {
    world->RunFrames(1);
    ++in;
  }
  int out = 0;
  while (radiusOf(d) <= d0 && out < 200) {
    world->RunFrames(1);
    ++out;
  }
  EXPECT_EQ(in, 69);
  EXPECT_EQ(out, 70);
}

TEST_F(MatchTest, ADefenderKnockedOutMidSwayEndsOnlyItsOwnRoutine) {
  world->levels().GetLevel(6).playerNumber = 5;
  world->StartLevel(6);
  world->RunFrames(30);
  ASSERT_EQ(scene().routines().countOf(&gm()), 5u);
  scene().destroy(*gm().container->child(2));
  world->RunFrames(2);
  EXPECT_EQ(scene().routines().countOf(&gm()), 4u);
  GameObject* other = gm().container->child(0);
  const glm::vec3 before = other->localPosition();
  world->RunFrames(2);
  EXPECT_NE(other->localPosition(), before) << "the others sway on";
}

}  // namespace
}  // namespace vt::test
