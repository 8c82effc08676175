/*
 * Compares FontSet with a reference font opened through SDL_ttf at exactly the size asked for. For
 * each size and face it checks line skip, text width and rendered pixels. One FontSet serves all
 * the requests, so state left over from an earlier size would show up as a difference.
 */
#include "platform/ui/font_set.hpp"

#include <gtest/gtest.h>

#include "platform/ui/ui_renderer.hpp"
#include "testkit/same_pixels.hpp"

#include <memory>

namespace vt::ui {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf runs only between SetUp and TearDown. Keep a FontSet local to the test body, not a
// member here, so that it is destroyed before TTF_Quit.
class FontSetTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }

  Surface render(FontSet& fonts, int size, bool bold) {
    return {TTF_RenderUTF8_Blended(fonts.font(size, bold), "Daily Reward X 150", SDL_Color{250, 200, 40, 255}),
            SDL_FreeSurface};
  }
};

TEST_F(FontSetTest, EachSizeMeasuresAndDrawsAsAFaceOpenedAtThatSize) {
  FontSet fonts(UiRenderer::fontDirectory() / "DejaVuSans.ttf", UiRenderer::fontDirectory() / "DejaVuSans-Bold.ttf");
  // Back and forth between sizes and faces, as labels of one frame ask.
  for (int size : {24, 61, 24, 9, 61}) {
    // 24 and 61 each come round twice, with other sizes in between, to test going back to a size.
    for (bool bold : {false, true}) {
      TTF_Font* own = TTF_OpenFont((UiRenderer::fontDirectory() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).c_str(), size);
      ASSERT_TRUE(own);
      EXPECT_EQ(fonts.lineSkip(size, bold), TTF_FontLineSkip(own)) << size << (bold ? " bold" : "");
      int w = 0, h = 0;
      TTF_SizeUTF8(own, "Collect", &w, &h);
      EXPECT_EQ(fonts.lineWidth("Collect", size, bold), w) << size << (bold ? " bold" : "");
      const Surface expected{TTF_RenderUTF8_Blended(own, "Daily Reward X 150", SDL_Color{250, 200, 40, 255}), SDL_FreeSurface};
      EXPECT_TRUE(test::SamePixels(*render(fonts, size, bold), *expected)) << size << (bold ? " bold" : "");
      TTF_CloseFont(own);
    }
  }
  // A wider bold line shows that the flag really selects another face.
  EXPECT_LT(fonts.lineWidth("Collect", 24, false), fonts.lineWidth("Collect", 24, true));
}

}  // namespace
}  // namespace vt::ui
