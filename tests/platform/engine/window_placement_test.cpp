// The window's remembered placement: kept across a write and a read, refused when damaged, and
// fitted to the displays there are now.
#include "platform/engine/window_placement.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vt {
namespace {

namespace fs = std::filesystem;

TEST(WindowPlacementTest, APlacementComesBackAsItWasWritten) {
  testkit::TempDir dir;
  // The folders in between do not exist yet, so writing has to create them.
  const fs::path file = dir.path() / "deep" / "voltrane" / "window.toml";
  // The second case has a negative x, as on a display left of the main one, and it overwrites the
  // first case's file.
  const WindowPlacement cases[] = {
      {{540, 960}, std::nullopt, false},
      {{800, 1000}, glm::ivec2(-1280, 40), true},
  };
  for (const WindowPlacement& placement : cases) {
    ASSERT_TRUE(writeWindowPlacement(file, placement));
    std::string why;
    const std::optional<WindowPlacement> read = readWindowPlacement(file, &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->size, placement.size);
    EXPECT_EQ(read->position, placement.position);
    EXPECT_EQ(read->fullscreen, placement.fullscreen);
  }
  // A finished write must leave no partial file beside the real one.
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST(WindowPlacementTest, NoFileIsNoPlacementAndADamagedOneIsRefusedWithAReason) {
  testkit::TempDir dir;
  std::string why;
  EXPECT_FALSE(readWindowPlacement(dir.path() / "absent.toml", &why));
  // The empty reason is how a caller tells a missing file from a damaged one, as both give no
  // placement.
  EXPECT_TRUE(why.empty()) << "a first launch has nothing to complain of";
  // In order: broken syntax, no width, a zero width, text for a number, x without y, a y out of
  // range, and a number where a bool belongs.
  const char* damaged[] = {
      "width = 540\nheight = [\n",
      "height = 960\n",
      "width = 0\nheight = 960\n",
      "width = 540\nheight = \"tall\"\n",
      "width = 540\nheight = 960\nx = 10\n",
      "width = 540\nheight = 960\nx = 10\ny = 99999999\n",
      "width = 540\nheight = 960\nfullscreen = 1\n",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    const fs::path file = dir.path() / "window.toml";
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read back.
    std::ofstream(file, std::ios::trunc) << text;
    // Cleared so that the reason from the case before cannot pass for this one's.
    why.clear();
    EXPECT_FALSE(readWindowPlacement(file, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(WindowPlacementTest, ASizeThatFitsNoDisplayFallsBackAndAPlaceOffEveryDisplayIsDropped) {
  // Each display is a corner and a size: the wide one spans x 0 to 1920, the tall one x 1920 to
  // 3000.
  const std::vector<DisplayArea> displays = {{{0, 0}, {1920, 1050}}, {{1920, 0}, {1080, 1890}}};
  const glm::ivec2 fallback{540, 960};
  struct Case {
    const char* what;
    WindowPlacement stored;
    WindowPlacement expected;
  };
  // A height of 1800 fits only the tall display (1890, against 1050). At x 1950 the window ends at
  // 2950, still on it, so the place is kept; at (10, 10) it is on the wide one, so the place goes
  // but the size stays. Fullscreen survives even when the size falls back.
  const Case cases[] = {
      {"fits the first", {{800, 1000}, glm::ivec2(100, 20), false}, {{800, 1000}, glm::ivec2(100, 20), false}},
      {"fits only the tall one, and is on it", {{1000, 1800}, glm::ivec2(1950, 10), true},
       {{1000, 1800}, glm::ivec2(1950, 10), true}},
      {"fits the tall one but sits on the wide one", {{1000, 1800}, glm::ivec2(10, 10), false},
       {{1000, 1800}, std::nullopt, false}},
      {"fits no display", {{2500, 2000}, glm::ivec2(0, 0), true}, {fallback, std::nullopt, true}},
      {"off the desktop", {{540, 960}, glm::ivec2(5000, 5000), false}, {{540, 960}, std::nullopt, false}},
      {"unplaced", {{540, 960}, std::nullopt, false}, {{540, 960}, std::nullopt, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowPlacement fitted = fitToDisplays(c.stored, displays, fallback);
    EXPECT_EQ(fitted.size, c.expected.size);
    EXPECT_EQ(fitted.position, c.expected.position);
    EXPECT_EQ(fitted.fullscreen, c.expected.fullscreen);
  }
  const WindowPlacement huge{{9000, 9000}, std::nullopt, false};
  EXPECT_EQ(fitToDisplays(huge, {}, fallback).size, huge.size) << "no displays known: nothing to judge by";
}

TEST(WindowPlacementTest, TheFileLivesInTheDesktopsConfigFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
  EXPECT_EQ(windowPlacementFile(), fs::path("/tmp/config-home/voltrane/window.toml"));
  // A relative path does not count as set, so the answer falls back to .config under HOME.
  setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  const char* home = std::getenv("HOME");
  EXPECT_EQ(windowPlacementFile(), fs::path(home ? home : ".") / ".config" / "voltrane" / "window.toml");
  // Puts the variable back for tests that run later in this process. One that was unset is removed
  // again, not left as an empty string.
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

// Launch after launch through a window manager that puts the frame where the window is opened
// and the inside below its title bar: the window comes back exactly where it was left, with or
// without a frame.
TEST(WindowPlacementTest, AWindowReopensWhereItWasLaunchAfterLaunch) {
  const fs::path file = fs::path(testing::TempDir()) / "reopen" / "window.toml";
  for (const FrameBorders frame : {FrameBorders{}, FrameBorders{.left = 2, .top = 20}, FrameBorders{.left = 0, .top = 37}}) {
    SCOPED_TRACE(frame.top);
    const glm::ivec2 left{300, 120};  // where the player left the window's frame
    ASSERT_TRUE(writeWindowPlacement(file, {.size = {540, 960}, .position = left, .fullscreen = false}));
    for (int launch = 0; launch < 4; ++launch) {
      const std::optional<WindowPlacement> stored = readWindowPlacement(file);
      ASSERT_TRUE(stored && stored->position);
      const glm::ivec2 inside = *stored->position + glm::ivec2(frame.left, frame.top);
      ASSERT_TRUE(writeWindowPlacement(file, {.size = stored->size, .position = frameOrigin(inside, frame), .fullscreen = false}));
    }
    EXPECT_EQ(readWindowPlacement(file)->position, std::optional<glm::ivec2>(left));
  }
}

}  // namespace
}  // namespace vt
