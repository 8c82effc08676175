/*
 * Checks how long rendered lines of text stay in the cache. Each test asks for lines with get()
 * and closes the frame with endFrame(), which is the cache's only clock here, so a loop of
 * endFrame() calls alone stands for time in which the text is not shown. The results are read from
 * renders(), which counts the work done, and size(), which counts what is still held.
 */
#include "platform/ui/text_cache.hpp"

#include <gtest/gtest.h>

#include "platform/ui/software_target.hpp"
#include "platform/ui/ui_renderer.hpp"

namespace vt::ui {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kEvictAfter = 120;

class TextCacheTest : public ::testing::Test {
 protected:
  // Open before the fonts are.
  struct TtfLibrary {
    TtfLibrary() { EXPECT_EQ(TTF_Init(), 0); }
    // Being declared first, this member is destroyed last, so the fonts are closed before the
    // library shuts down.
    ~TtfLibrary() { TTF_Quit(); }
  } ttf_;
  testing::SoftwareTarget target_{64, 64};
  FontSet fonts_{UiRenderer::fontDirectory() / "DejaVuSans.ttf", UiRenderer::fontDirectory() / "DejaVuSans-Bold.ttf"};
};

TEST_F(TextCacheTest, ALineShownFrameAfterFrameIsRenderedOnce) {
  TextCache cache(target_.renderer(), fonts_, kEvictAfter);
  const TextTexture* first = cache.get("Level 3", 28, kWhite, true);
  ASSERT_NE(first, nullptr);
  cache.endFrame();
  // 300 frames are well past the limit of 120, so the line survives only because each use renews
  // it.
  for (int frame = 0; frame < 300; ++frame) {
    EXPECT_EQ(cache.get("Level 3", 28, kWhite, true), first);
    cache.endFrame();
  }
  EXPECT_EQ(cache.renders(), 1u);
}

TEST_F(TextCacheTest, ALabelGrowingInKeepsNoneOfItsPassingSizes) {
  TextCache cache(target_.renderer(), fonts_, kEvictAfter);
  // A window popping in: its title one size larger every frame, then standing at its last.
  for (int size = 5; size <= 51; size += 2) {
    ASSERT_NE(cache.get("Failed!", size, kWhite, true), nullptr);
    cache.endFrame();
  }
  for (int frame = 0; frame < 3; ++frame) {
    cache.get("Failed!", 51, kWhite, true);
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextCacheTest, WhenALineIsDropped) {
  struct Case {
    const char* what;
    int framesShown;
    int framesAway;
    bool kept;
  };
  // A line seen on one frame only goes at the first frame without it. One seen on two frames lasts
  // through 119 frames away and goes at the 120th.
  const Case cases[] = {
      {"shown on one frame, gone one frame", 1, 1, false},
      {"shown on two frames, gone one frame", 2, 1, true},
      {"shown on two frames, away a while", 2, kEvictAfter - 1, true},
      {"shown on two frames, away long", 2, kEvictAfter, false},
  };
  for (const Case& c : cases) {
    TextCache cache(target_.renderer(), fonts_, kEvictAfter);
    for (int frame = 0; frame < c.framesShown; ++frame) {
      cache.get("Replay", 30, kWhite, false);
      cache.endFrame();
    }
    for (int frame = 0; frame < c.framesAway; ++frame) cache.endFrame();
    EXPECT_EQ(cache.size(), c.kept ? 1u : 0u) << c.what;
  }
}

}  // namespace
}  // namespace vt::ui
