// The application going to the background: game time stops, and play resumes exactly where it
// stopped, as if the pause had never been.
#include "match_test_support.hpp"
#include "testkit/temp_dir.hpp"

namespace vt::test {
namespace {

// Compares a match that was paused with one that was not, and checks that quitting writes the
// store to disk. play() rebuilds the world with the same seed each time, runs a fixed number of
// frames and returns a FieldState snapshot, so any difference between two runs comes from the
// pause.
struct FieldState {
  float ring = 0;
  std::vector<glm::vec3> defenders;
  std::vector<glm::vec3> balls;
  float hop = 0;
  int counted = 0;
  bool over = false;

  // Floats are compared exactly, without tolerance: a resume that is off by a fraction of a frame
  // already fails.
  bool operator==(const FieldState&) const = default;
};

class PauseTest : public MatchTest {
 protected:
  FieldState state() {
    FieldState s;
    s.ring = gm().container->eulerAngles().z;
    // Local positions show the sway apart from the ring's turning, which `ring` holds.
    for (const auto& d : gm().container->children()) s.defenders.push_back(d->localPosition());
    for (GameObject* b : tagged("Ball")) {
      s.balls.push_back(b->position());
      s.hop += b->getComponent<DotManager>()->Ball->localPosition().z;
    }
    s.counted = gm().countDespawner;
    s.over = gm().isGameOver;
    return s;
  }

  /// Level 6 (turning, swaying, with a ball in flight), paused for `pauseFrames` in the middle.
  FieldState play(int pauseFrames) {
    rebuild();
    startLive(6);
    world->RunFrames(30);
    shoot();
    world->RunFrames(4);
    if (pauseFrames > 0) {
      scene().applicationPause(true);
      const FieldState frozen = state();
      // Frames go on running here; it is the time scale of 0 that keeps them from moving anything.
      world->RunFrames(pauseFrames);
      EXPECT_EQ(state(), frozen) << "turning, sway, flight and hop all stand still";
      EXPECT_EQ(scene().clock().timeScale(), 0.0);
      scene().applicationPause(false);
      EXPECT_EQ(scene().clock().timeScale(), 1.0);
    }
    world->RunFrames(25);
    return state();
  }
};

TEST_F(PauseTest, PausedTimeFreezesTheFieldAndPlayResumesExactly) {
  const FieldState straight = play(0);
  const FieldState paused = play(120);
  EXPECT_EQ(paused, straight);
  // Two empty ball lists would compare equal and prove nothing.
  EXPECT_FALSE(straight.balls.empty());
}

TEST_F(PauseTest, QuittingFlushesTheSavedState) {
  testkit::TempDir dir;
  const auto file = dir.path() / "save.db";
  {
    auto store = Store::open(file);
    // The old world goes first, as one lives at a time. hud and result pointed into it and must
    // not be used from here on.
    world.reset();
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.store = store.get();
    world = std::make_unique<MatchWorld>(def);
    world->store().setInt("SuperMode", 1);
    EXPECT_TRUE(store->hasUnflushedChanges());
    scene().applicationQuit();
    EXPECT_FALSE(store->hasUnflushedChanges());
    // The world holds a plain pointer to the store, so it has to go before the block ends and
    // closes the file for the reads below.
    world.reset();
  }
  EXPECT_EQ(Store::open(file)->getInt("SuperMode", 0), 1);
  EXPECT_EQ(Store::open(file)->getInt("LEVEL_PLAYED", 0), 1) << "a first start sets the level keys";
}

}  // namespace
}  // namespace vt::test
