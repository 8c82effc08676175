// A crash-free run of 10,000 random taps across 200 set-ups, with pauses, super balls, skin
// changes and set-ups in the middle of flights thrown in. The sanitizer preset runs it too.
#include "economy/skins/skin_manager.hpp"
#include "match_test_support.hpp"

#include <random>

namespace vt::test {
namespace {

// Plays matches with seeded random input and checks the state after each set-up, then replays a
// fixed run to see that the log repeats. Counting an object together with its descendants lets the
// check notice leftovers that build up from one set-up to the next.
std::size_t objectCount(const GameObject& o) {
  std::size_t n = 1;
  for (const auto& child : o.children()) n += objectCount(*child);
  return n;
}

class FuzzTest : public MatchTest {
 protected:
  void checkInvariants(int setUp) {
    for (const auto& ref : gm().BallsList) {
      // ASSERT_TRUE leaves only this function, so the calling loop has to ask HasFailure() before
      // it goes on.
      ASSERT_TRUE(ref) << "set-up " << setUp << ": a queued ball vanished";
      EXPECT_TRUE(ref->gameObject().activeInHierarchy());
      EXPECT_EQ(ref->gameObject().tag(), "Ball");
    }
    EXPECT_LE(gm().countDespawner, gm().LEVEL.ballNumber) << "set-up " << setUp;
    EXPECT_LE(tagged("Defender").size(), static_cast<std::size_t>(gm().LEVEL.playerNumber));
    std::size_t objects = 0;
    for (const auto& root : scene().roots()) objects += objectCount(*root);
    EXPECT_LT(objects, 1500u) << "set-up " << setUp << ": objects pile up";
  }
};

TEST_F(FuzzTest, TenThousandRandomTapsAcrossTwoHundredSetUps) {
  // One generator feeds every choice, so adding or removing a draw changes all that follow.
  // Distribution results may also differ between standard libraries.
  std::mt19937 rng(424242);
  auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const glm::vec2 size = glm::vec2(scene().input().screenSize());
  int taps = 0;
  for (int setUp = 0; setUp < 200; ++setUp) {
    if (chance(10)) {
      SkinManager& skins = *SkinManager::Instance;
      world->store().setInt(skins.SkinInUse()->skinID + "_Level", pick(1, 3));
      skins.GetPlayerData();
    }
    if (chance(5)) world->recover().ClearChara();
    if (chance(15)) gm().isSuperBall = true;
    const int level = chance(10) ? pick(1195, 2500) : pick(1, 60);
    world->StartLevel(level);
    for (int t = 0; t < 50; ++t, ++taps) {
      world->Tap({std::uniform_real_distribution<float>(0, size.x)(rng),
                  std::uniform_real_distribution<float>(0, size.y)(rng)});
      // Zero frames is a possible pick, so several taps can arrive before the next frame runs.
      world->RunFrames(pick(0, 3));
      if (chance(2)) {
        scene().applicationPause(true);
        world->RunFrames(pick(1, 10));
        scene().applicationPause(false);
      }
      if (chance(1)) world->touch().BLOCK_INPUT = !world->touch().BLOCK_INPUT;
      if (chance(1)) gm().isSuperBall = true;
    }
    // A random toggle may have left the gate closed, which would carry over into the next set-up.
    world->touch().BLOCK_INPUT = false;
    checkInvariants(setUp);
    if (HasFailure()) break;
  }
  // 200 set-ups of 50 taps; stopping early on a failure leaves the total short.
  EXPECT_EQ(taps, 10000);
}

TEST_F(FuzzTest, TheSameSeedAndTapsGiveTheSameLog) {
  auto run = [this] {
    capture.clear();
    rebuild(99);
    startLive(6);
    for (int i = 0; i < 40; ++i) {
      world->TapToShoot();
      world->RunFrames(17);
      // A won level leads to the next one and a lost level is replayed, so the taps keep meeting a
      // live match.
      if (gm().isGameOver) startLive(gm().success ? gm().Level + 1 : gm().Level);
    }
    std::vector<std::string> lines = capture.lines();
    // The ring angle and the counter join the log so that a drift in state that logs nothing still
    // shows up.
    lines.push_back(fmt::format("ring {:.6f} counted {}", gm().container->eulerAngles().z, gm().countDespawner));
    return lines;
  };
  const auto first = run();
  EXPECT_EQ(run(), first);
  // The added state line is present even when nothing was logged, so this guards against two
  // nearly empty runs passing as equal.
  EXPECT_GT(first.size(), 3u);
}

}  // namespace
}  // namespace vt::test
