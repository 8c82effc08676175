// The shake of a hit: it moves only the view (the camera's shake; the camera itself stays put),
// stays under its cap however many hits come, comes back to rest exactly, and is gone with
// reduced effects; the match plays the same.
#include "core/match/match_juice.hpp"
#include "match_test_support.hpp"
#include "platform/scene/render_components.hpp"

#include <glm/geometric.hpp>

namespace vt::test {
namespace {

class JuiceTest : public MatchTest {
 protected:
  MatchJuice& juice() { return *MatchJuice::Instance; }
  Camera& camera() { return *scene().findObjectOfType<Camera>(); }
  glm::vec3 cameraAt() { return camera().gameObject().position(); }
  /// Where the view is drawn from: the camera moved by its shake.
  glm::vec3 viewAt() { return cameraAt() + glm::vec3(camera().shake, 0.f); }

  /// Plays level 2 into a defender: the ring turned so one stands on the shooting lane.
  void loseOnADefender() {
    startLive(2);
    for (float angle : {0.f, 90.f, 45.f}) {
      placeRing(angle);
      if (defendersOnLane() > 0) break;
    }
    shoot();
    runUntil([&] { return gm().isGameOver; }, 120);
    world->RunSeconds(1.0);
  }
};

TEST_F(JuiceTest, AHitShakesTheViewWithinItsCapAndComesBackToRest) {
  startLive(3);
  const glm::vec3 rest = cameraAt();
  float furthest = 0.f;
  for (int hit = 0; hit < 6; ++hit) {  // a burst of hits, two frames apart
    juice().DefenderHit();
    for (int f = 0; f < 2; ++f) {
      world->RunFrames(1);
      furthest = std::max(furthest, glm::length(viewAt() - rest));
      EXPECT_EQ(cameraAt(), rest) << "the camera itself stays put";
    }
  }
  EXPECT_GT(furthest, 0.05f);
  // The two swings together reach at most the cap times the diagonal of (1, 0.7).
  EXPECT_LE(furthest, juice().def.shakeCap * 1.23f);
  world->RunSeconds(juice().def.shakeSeconds + 0.05);
  EXPECT_EQ(viewAt(), rest);
  EXPECT_EQ(camera().shake, glm::vec2(0.f));
}

TEST_F(JuiceTest, ReducedEffectsNeitherShakeNorFlash) {
  juice().reducedEffects = true;
  startLive(3);
  const glm::vec3 rest = cameraAt();
  juice().DefenderHit();
  for (int f = 0; f < 10; ++f) {
    world->RunFrames(1);
    EXPECT_EQ(viewAt(), rest);
    EXPECT_EQ(juice().flashLevel(), 0.f);
  }
}

TEST_F(JuiceTest, ALossOnADefenderPlaysTheSameWithEffectsOnAndOff) {
  const auto play = [&](bool reduced) {
    rebuild();
    juice().reducedEffects = reduced;
    capture.clear();
    analytics.events.clear();
    loseOnADefender();
    return std::make_pair(capture.lines(), analytics.events);
  };
  const auto withEffects = play(false);
  ASSERT_GE(logged("GameOver"), 1u);
  EXPECT_EQ(play(true), withEffects);
}

TEST_F(JuiceTest, ABallHittingADefenderStartsTheShake) {
  startLive(2);
  for (float angle : {0.f, 90.f, 45.f}) {
    placeRing(angle);
    if (defendersOnLane() > 0) break;
  }
  const glm::vec3 rest = cameraAt();
  shoot();
  ASSERT_TRUE(runUntil([&] { return juice().shakeOffset() != glm::vec3(0.f); }, 120));
  EXPECT_TRUE(gm().isGameOver);
  EXPECT_NE(viewAt(), rest);
}

}  // namespace
}  // namespace vt::test
