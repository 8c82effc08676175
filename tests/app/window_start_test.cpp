// A window run's launch: the game built on a worker while the window opens, then fitted to the
// window's drawable (SDL's dummy video driver, so no display is needed).
#include "app/window_start.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_view.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vt::app {
namespace {

class WindowStartTest : public ::testing::Test {
 protected:
  WindowStartTest() {
    log::setStdoutEnabled(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options.dataDir = dir.path();
    options.assetDir = VT_ASSET_DIR;
  }
  ~WindowStartTest() override {
    unsetenv("SDL_VIDEODRIVER");
    log::setStdoutEnabled(true);
  }

  testkit::TempDir dir;
  RunOptions options;
};

TEST_F(WindowStartTest, TheGameIsSizedToTheDrawableAndDrawsIntoTheWindow) {
  struct Case {
    const char* what;
    WindowDef def;
  };
  const Case cases[] = {
      {"as asked", {.size = {540, 960}, .renderer = "software", .hidden = true}},
      // Fullscreen opens at the desktop's size, which the game learns only after it was built.
      {"fullscreen", {.size = {540, 960}, .fullscreen = true, .renderer = "software", .hidden = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowStart start = startWindowed(options, c.def);
    ASSERT_NE(start.window, nullptr);
    ASSERT_NE(start.session, nullptr);
    const glm::ivec2 drawable = start.window->drawableSize();
    EXPECT_EQ(start.session->size(), drawable);
    start.session->view().draw(start.window->renderer(), drawable);
    start.window->present();
    start.session->view().releaseTarget(start.window->renderer());
  }
}

TEST_F(WindowStartTest, BadSceneDataStopsTheLaunchWithItsMessage) {
  options.assetDir = dir.path() / "no-assets";
  EXPECT_THROW(startWindowed(options, {.size = {540, 960}, .renderer = "software", .hidden = true}), std::exception);
}

}  // namespace
}  // namespace vt::app
