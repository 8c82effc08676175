// The rules of a shot: goals, the pass, the loss, balls still flying after the outcome, and the
// level events reported for them.
#include "match_test_support.hpp"

namespace vt::test {
namespace {

using Event = services::RecordingAnalytics::Event;

// Plays whole shots through the real match and checks what each outcome leaves behind: counted
// balls, HUD, cues, pooled objects, saved keys and level events. A test opens a level with
// startLive(), usually fixes the ring with setLane() so that the lane is surely open or blocked,
// shoots, and runs frames until the match reports a result. Calls on the manager doubles pile up
// in hooks.calls, so takeCalls() has to run just before the step under test, or calls from the
// set-up mix into the comparison.
class OutcomeTest : public MatchTest {
 protected:
  /// Level 2's two defenders stand opposite each other; turns the ring so that they stand on
  /// the shooting lane (`blocked`) or beside it.
  void setLane(bool blocked) {
    // The pair stands half a turn apart, so a quarter turn takes it from the lane to beside it. A
    // pair on the diagonal at 0 is on the diagonal again at 90 and needs the 45. placeRing() also
    // kills the turning, so the chosen lane holds while the ball flies.
    for (float angle : {0.f, 90.f, 45.f}) {
      placeRing(angle);
      if ((defendersOnLane() > 0) == blocked) return;
    }
    // A fatal failure inside a helper leaves the helper but not the test, which runs on with the
    // last angle tried.
    FAIL() << "no ring angle gives a " << (blocked ? "blocked" : "clear") << " lane";
  }

  /// The calls the match made on the doubles since the last look (the result screen's own calls
  /// on the coin panel and the tiles left out).
  std::vector<std::string> takeCalls() {
    std::vector<std::string> out;
    for (std::string& call : hooks.calls) {
      if (call != "CoinsUIShow" && call != "RandomAppsHide" && call.rfind("AddCoins", 0) != 0) out.push_back(call);
    }
    // Emptying the list makes the next look start here; a second call right away returns nothing.
    hooks.calls.clear();
    return out;
  }

  // A fired ball leaves BallsList at once but stays active and tagged until it scores or is lost.
  // With six balls, one shot gives 6 active against 5 queued, so one is flying.
  bool inFlight() { return !tagged("Ball").empty() && tagged("Ball").size() > gm().BallsList.size(); }
};

// Follows one ordinary ball from the tap to the pool. The lane is cleared first, so the ball meets
// no defender on its way to the goal.
TEST_F(OutcomeTest, AGoalCountsChargesAndGoesBackToThePool) {
  startLive(2);
  setLane(false);
  takeCalls();
  const int queued = hud->ballNum;
  shoot();
  GameObject* ball = tagged("Ball").front();
  for (GameObject* b : tagged("Ball")) {
    // Waiting balls keep their trail off, so an active trail at x = 0 marks the ball just fired,
    // even if the next one is already sliding up.
    if (b->position().x == 0.f && b->getComponent<DotManager>()->trailFX->activeSelf()) ball = b;
  }
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"RandomShowCtrl", "AddMissionNum 1", "AddPoint"}));
  EXPECT_EQ(hud->ballNum, queued - 1) << "the HUD counted the ball down when it scored";
  EXPECT_EQ(cues(), std::vector<std::string>{"Hit"});
  // One goal adds a twentieth to the bar, which is why 20 of them fill it in the super-ball test
  // below.
  EXPECT_FLOAT_EQ(gm().superBallVal, 0.05f);
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_EQ(ball->parent(), world->recover().holder("BallPool"));
  // The pool resets the pose as well, so a reused ball does not start from the goal.
  EXPECT_EQ(ball->position(), glm::vec3(0.f));
  ASSERT_EQ(gm().PSsParent->childCount(), 1u);
  EXPECT_EQ(gm().PSsParent->child(0)->name(), "HitGoalPS");
  EXPECT_TRUE(gm().PSsParent->child(0)->activeSelf());
}

TEST_F(OutcomeTest, TheLastCountedBallPassesTheLevelWithoutCharging) {
  startLive(1);  // six balls, no defenders
  takeCalls();
  // Each shoot() runs one frame, so the six balls leave in consecutive frames and are in flight
  // together.
  for (int i = 0; i < 6; ++i) shoot();
  ASSERT_TRUE(runUntil([&] { return gm().isGameOver; }, 180));
  EXPECT_TRUE(gm().success);
  const std::vector<std::string> calls = takeCalls();
  // The last five calls belong to the passing ball: its mission count, then the level bookkeeping,
  // then its point. Taking them from the end keeps the earlier goals out of the comparison.
  const std::vector<std::string> tail(calls.end() - 5, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"AddMissionNum 1", "SetNowLevel 1", "SetMissionNum 0 1", "RateUIAutoShow",
                                            "AddPoint"}));
  EXPECT_EQ(hud->ballNum, 0);
  EXPECT_TRUE(result->pass);
  EXPECT_EQ(result->thisLevel, 1);
  // The default of 1 equals the level just played, so a 2 can come from nothing but the stored
  // value.
  EXPECT_EQ(world->store().getInt("LEVEL_PLAYED", 1), 2) << "the result screen stored the next level";
  EXPECT_EQ(hooks.count("AddPoint"), 0u);
  // All six balls earn their point, the passing one included; it is the bar alone that it skips.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AddPoint"), 6);
  EXPECT_EQ(cues(), (std::vector<std::string>{"Hit", "Hit", "Hit", "Hit", "Hit", "Hit", "pass"}));
  float five = 0.f;
  // Adding 0.05f five times repeats the rounding of the bar's own steps; six steps would give
  // about 0.3 and fail.
  for (int i = 0; i < 5; ++i) five += 0.05f;
  EXPECT_FLOAT_EQ(gm().superBallVal, five) << "the passing ball does not charge the bar";
  EXPECT_EQ(analytics.events, (std::vector<Event>{{"start1", "levelstart", 1}, {"level1", "levelpass", 1}}));
  EXPECT_EQ(logged("关卡胜利1"), 1u);
  EXPECT_TRUE(gm().sequence.valid()) << "the ring turns on behind the result screen";
  // With the queue empty, a further tap must neither fire nor refill it.
  shoot();
  EXPECT_TRUE(gm().BallsList.empty());
}

TEST_F(OutcomeTest, TwoBallsInFlightTheFirstLosesTheSecondStillCounts) {
  startLive(2);
  setLane(true);
  shoot();
  // Five frames separate the two shots, one inside shoot() and four here. At the 18 units a second
  // that the scene test expects, that is 18 * 5 / 60 = 1.5 units.
  world->RunFrames(4);  // the second ball follows 1.5 units behind, before the first one hits
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().isGameOver; }, 120));
  EXPECT_FALSE(gm().sequence.valid()) << "the loss stops the ring";
  // runUntil() returns on the first frame that shows the loss, while the second ball is still
  // short of the defenders, so the lane can be opened in time.
  setLane(false);  // the second ball finds the lane open
  takeCalls();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  // Mission and point still arrive after the loss. RandomShowCtrl, which a shot in a running match
  // brings along, is absent because both shots lie before the takeCalls() above.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"AddMissionNum 1", "AddPoint"}));
  EXPECT_EQ(cues(), (std::vector<std::string>{"fail", "Hit"}));
  EXPECT_FALSE(gm().success);
  EXPECT_FLOAT_EQ(gm().superBallVal, 0.f) << "no charge after a loss";
  EXPECT_FALSE(result->pass) << "the result screen shows the loss only";
  EXPECT_EQ(logged("GameOver"), 1u);
  // The late goal adds no pass event: one start and one fail are all that is reported.
  EXPECT_EQ(analytics.events, (std::vector<Event>{{"start2", "levelstart", 1}, {"fail2", "levelfail", 1}}));
}

TEST_F(OutcomeTest, ABallHittingADefenderAfterTheLossIsDiscardedQuietly) {
  startLive(2);
  setLane(true);
  // Taken before the shots, so that a lost ball put back into the pool would raise the count.
  const std::size_t pooledBefore = world->recover().holder("BallPool")->childCount();
  shoot();
  world->RunFrames(4);  // the second ball follows 1.5 units behind, before the first one hits
  shoot();
  takeCalls();
  // Waits until both fired balls are gone, since a stop at the first loss would miss what the
  // second ball does.
  ASSERT_TRUE(runUntil([&] { return !inFlight(); }, 180));
  world->RunFrames(1);
  EXPECT_TRUE(takeCalls().empty());
  EXPECT_EQ(result->thisLevel, 2);
  EXPECT_FALSE(result->pass);
  EXPECT_EQ(cues(), std::vector<std::string>{"fail"});
  EXPECT_EQ(logged("GameOver"), 1u);
  EXPECT_EQ(gm().countDespawner, 0);
  EXPECT_EQ(tagged("Dot").size(), 0u);
  // A goal sends its ball to BallPool, a hit on a defender does not.
  EXPECT_EQ(world->recover().holder("BallPool")->childCount(), pooledBefore) << "lost balls never return";
  // The next set-up makes up for them with new copies.
  world->StartLevel(2);
  EXPECT_EQ(gm().BallsList.size(), 6u);
}

TEST_F(OutcomeTest, ASuperBallKnocksADefenderOutAndCounts) {
  startLive(2);
  gm().isSuperBall = true;  // as the failure screen's video grants it
  setLane(true);
  takeCalls();
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  EXPECT_FALSE(gm().isGameOver);
  // The knock-out counts like a goal and then adds mission 4 after the point, so the order of the
  // list matters.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"RandomShowCtrl", "AddMissionNum 1", "AddPoint", "AddMissionNum 4"}));
  EXPECT_EQ(cues(), (std::vector<std::string>{"SuperHit", "SuperHitPerson"}));
  EXPECT_FLOAT_EQ(gm().superBallVal, 0.f) << "super balls do not charge the bar";
  // The knocked-out objects disappear with the next frame, so the counts below need this one.
  world->RunFrames(1);
  EXPECT_EQ(tagged("Defender").size(), 1u) << "the defender leaves the match for good";
  EXPECT_EQ(tagged("Ball").size(), gm().BallsList.size()) << "the super ball is gone too";
  EXPECT_EQ(gm().PSsParent->findChild("HitPlayerPS") != nullptr, true);

  // Super balls end 0.1 s after the knock-out, music and saved state with them.
  EXPECT_TRUE(gm().isSuperBall);
  world->RunSeconds(0.1);
  EXPECT_FALSE(gm().isSuperBall);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(world->store().getInt("SuperMode", -1), 0);
  EXPECT_EQ(audio.callsOf(1).back(), "play NormalBGM");
}

TEST_F(OutcomeTest, ASuperBallThatKnocksOutWithTheLastBallPassesTheLevel) {
  startLive(2);
  setLane(false);
  // The first five are ordinary balls through an open lane. Their charges reach 0.25, far from
  // opening super balls by themselves.
  for (int i = 0; i < 5; ++i) shoot();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 5; }, 120));
  gm().isSuperBall = true;
  // The sixth and last ball now meets a defender, so the pass has to come from the knock-out path
  // and not from a goal.
  setLane(true);
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().isGameOver; }, 120));
  EXPECT_TRUE(gm().success);
  EXPECT_TRUE(result->pass);
  EXPECT_EQ(result->thisLevel, 2);
}

TEST_F(OutcomeTest, ASuperBallScoringInTheGoalLeavesSuperBallsOn) {
  startLive(2);
  gm().isSuperBall = true;
  setLane(false);
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  // Ten times the 0.1 s after which a knock-out would end super balls.
  world->RunSeconds(1.0);
  EXPECT_TRUE(gm().isSuperBall);
  EXPECT_EQ(cues(), std::vector<std::string>{"SuperHit"});
}

TEST_F(OutcomeTest, FromAnEmptyBarTheTwentyFirstCountedBallOpensSuperBalls) {
  startLive(2);
  // Twenty steps of 0.05 fill the bar but do not open super balls; that takes one more charge on a
  // bar already full. The next ball therefore switches the mode and sets the bar back to 0.
  for (int i = 1; i <= 20; ++i) gm().AddPower();
  EXPECT_GE(gm().superBallVal, 1.f) << "20 balls show a full bar";
  EXPECT_FALSE(gm().isSuperBall);
  EXPECT_EQ(world->store().getInt("Tour03", 0), 0);

  setLane(false);
  shoot();  // the 21st
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  EXPECT_TRUE(gm().isSuperBall);
  EXPECT_FLOAT_EQ(gm().superBallVal, 0.f);
  EXPECT_EQ(world->store().getInt("Tour03", 0), 1) << "the HUD showed the super-ball hint";
  EXPECT_EQ(world->store().getInt("SuperMode", 0), 1);
  EXPECT_EQ(audio.callsOf(1).back(), "play SuperBGM");
  // The switch also reaches balls already waiting, which were queued with the effect off.
  for (const auto& queued : gm().BallsList) EXPECT_TRUE(queued->superFx->activeSelf());

  // Super balls carry over into the next level, effects and all.
  world->StartLevel(3);
  EXPECT_TRUE(gm().isSuperBall);
  for (const auto& queued : gm().BallsList) EXPECT_TRUE(queued->superFx->activeSelf());
}

TEST_F(OutcomeTest, ASetUpWithinATenthOfAKnockOutKeepsSuperBallsOn) {
  startLive(2);
  gm().isSuperBall = true;
  setLane(true);
  shoot();
  ASSERT_TRUE(runUntil([&] { return gm().countDespawner == 1; }, 120));
  // Set up at once after the knock-out, before its 0.1 s has run out. The pending end must not
  // reach into the new level, and the second of play below gives it time to show.
  world->StartLevel(3);
  world->RunSeconds(1.0);
  EXPECT_TRUE(gm().isSuperBall);
}

// ---- Level events ----

TEST_F(OutcomeTest, StartFailStartPassOfOneLevelReportsFourEvents) {
  startLive(7);
  gm().GameOver();
  startLive(7);
  // Goals are reported straight to the manager, without flights. The loop walks a copy, so it does
  // not depend on BallsList staying unchanged while the match reacts to each one.
  const std::vector<ComponentRef<DotManager>> queue = gm().BallsList;
  for (const auto& ball : queue) gm().OnDespawnedDotOnTarget(*ball.get());
  EXPECT_TRUE(gm().success);
  EXPECT_EQ(analytics.events, (std::vector<Event>{{"start7", "levelstart", 1},
                                                  {"fail7", "levelfail", 1},
                                                  {"start7", "levelstart", 1},
                                                  {"level7", "levelpass", 1}}));
  EXPECT_EQ(logged("关卡开始7"), 2u);
  EXPECT_EQ(logged("关卡失败7"), 1u);
  EXPECT_EQ(logged("关卡胜利7"), 1u);
}

TEST_F(OutcomeTest, LevelsAbove1200ReportNothingButPlayTheSame) {
  startLive(1201);
  gm().GameOver();
  EXPECT_TRUE(analytics.events.empty());
  // The start, fail and pass notes all begin with this fragment, so a single count of zero covers
  // the three.
  EXPECT_EQ(logged("关卡"), 0u);
  EXPECT_EQ(result->thisLevel, 1201);
  EXPECT_FALSE(result->pass);
}

TEST_F(OutcomeTest, AThrowingAnalyticsServiceChangesNothingElse) {
  auto play = [this] {
    startLive(1);
    for (int i = 0; i < 6; ++i) shoot();
    runUntil([&] { return gm().isGameOver; }, 180);
    return takeCalls();
  };
  // The first run, with working analytics, is the yardstick; the second must produce the same
  // calls in the same order.
  const std::vector<std::string> normal = play();
  analytics.throwOnEveryCall = true;
  // Drops the notes of the first run, so the count below covers the throwing run: one for
  // levelstart and one for levelpass.
  capture.clear();
  EXPECT_EQ(play(), normal);
  EXPECT_EQ(logged("analytics: event"), 2u) << "one note per event";
  EXPECT_TRUE(gm().success);
}

}  // namespace
}  // namespace vt::test
