// The controller's operations outside the game flow: the numbered screenshot, gathering the
// field for an animation, and what it does when created.
#include "core/level/level_manager.hpp"
#include "match_test_support.hpp"

namespace vt::test {
namespace {

TEST_F(MatchTest, ScreenshotsAreNumberedFromZeroInTheDataFolder) {
  std::vector<std::filesystem::path> written;
  gm().dataDir = "/data";
  gm().captureScreen = [&](const std::filesystem::path& file) {
    written.push_back(file);
    return true;
  };
  gm().ScreenShoot();
  gm().ScreenShoot();
  EXPECT_EQ(written, (std::vector<std::filesystem::path>{"/data/screen 0.png", "/data/screen 1.png"}));
  EXPECT_EQ(world->store().getInt("SCREEN_SHOOT", 0), 2);

  gm().captureScreen = nullptr;  // nothing drawn: the request is logged and still counted
  gm().ScreenShoot();
  EXPECT_EQ(logged("screen 2.png"), 1u);
  EXPECT_EQ(world->store().getInt("SCREEN_SHOOT", 0), 3);
}

TEST_F(MatchTest, PreparePoolForAnimationGathersTheFieldUnderTheRing) {
  Level& entry = world->levels().GetLevel(10);
  entry.playerNumber = 5;
  entry.ballNumber = 5;
  entry.keeper = 1;
  startLive(10);
  gm().PreparePoolForAnimation();
  EXPECT_FALSE(gm().canShoot);
  std::size_t gathered = 0;
  for (const auto& child : gm().container->children()) gathered += child->getComponent<DotManager>() ? 1 : 0;
  EXPECT_EQ(gathered, 5u + 1u + 5u) << "defenders, the keeper and the queued balls";
}

TEST_F(MatchTest, CreationSetsTheFrameTargetAndTheFirstStartKeys) {
  EXPECT_EQ(scene().clock().targetFrameRate(), 60);
  EXPECT_EQ(world->store().getInt("LEVEL", 0), 1);
  EXPECT_EQ(world->store().getInt("LEVEL_PLAYED", 0), 1);
  EXPECT_EQ(gm().cameraDefaultPosition, world->config().cameraPosition);
  EXPECT_EQ(GameManager::Instance(), &gm());
}

}  // namespace
}  // namespace vt::test
