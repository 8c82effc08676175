// The screens drawn into a software surface: labels show their text, and every text of every
// screen fits its widget in every language.
#include <functional>

#include "platform/ui/label.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "platform/text/localization.hpp"
#include "screens_test_support.hpp"
#include "services/language/trans_manager.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt::test {
namespace {

// Adds two measuring helpers to the screens fixture, one counting bright pixels in a widget's area
// and one collecting labels that overflow. Both go through draw(), so the view and its software
// target exist by the time they are used.
class ScreenRenderTest : public ScreensTest {
 protected:
  /// Pixels of `widget`'s rect brighter than `level` in every channel.
  int brightPixels(const std::string& widget, int level = 235) {
    ui::Canvas& canvas = screens->canvas();
    // The layout is updated before worldRect() is read, so the probed area matches where the
    // widget is drawn.
    canvas.update();
    const ui::Rect r = canvas.toPixels(canvas.find(widget)->worldRect());
    OffscreenTarget& t = draw();
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        const glm::ivec4 p = t.pixel(x, y);
        // The condition adds 1 or 0 per pixel. At the default level (240, 240, 236) counts and
        // (255, 255, 230) does not, because one channel is too dark.
        n += p.r > level && p.g > level && p.b > level;
      }
    }
    return n;
  }

  /// Every active label under `root` that does not fit its rect, or had to shrink below half.
  std::vector<std::string> misfits(ui::Widget& root) {
    // draw() has to come first: it creates `view` and `target`, which the next line dereferences.
    draw();
    ui::UiRenderer& renderer = *view->uiRenderer(target->renderer());
    ui::Canvas& canvas = screens->canvas();
    std::vector<std::string> out;
    std::function<void(ui::Widget&)> visit = [&](ui::Widget& w) {
      // Returning here skips the children too, so nothing under an inactive widget is measured.
      if (!w.activeSelf()) return;
      if (w.kind() == ui::WidgetKind::Label) {
        const auto& label = static_cast<ui::Label&>(w);
        const ui::LabelMetrics m = renderer.measure(label, canvas);
        const ui::Rect px = canvas.toPixels(label.worldRect());
        // Turns font units into pixels. With a canvas scale of 0.5 and a world scale of 1, font
        // size 40 is nominally 20 pixels, so a label drawn below 10 is reported.
        const float unit = canvas.scaleFactor() * label.worldScale().y;
        // One pixel of slack in each direction absorbs rounding between the measured text and the
        // rect.
        if (m.width > px.w + 1 || m.height > px.h + 1 || m.pixelSize * 2 < label.fontSize() * unit) {
          out.push_back(label.name() + " \"" + label.text() + "\"");
        }
      }
      for (auto& child : w.children()) visit(*child);
    };
    visit(root);
    return out;
  }
};

TEST_F(ScreenRenderTest, ALabelDrawsItsText) {
  const int withText = brightPixels("MainLevelTxt");
  EXPECT_GT(withText, 150) << "white letters on the dark pill";
  // Emptying the same label and probing again shows that the bright pixels came from the letters
  // and not from the background.
  screens->canvas().findAs<ui::Label>("MainLevelTxt")->setText("");
  EXPECT_LT(brightPixels("MainLevelTxt"), withText / 10);
}

TEST_F(ScreenRenderTest, StartButtonShowsItsGreenFace) {
  ui::Canvas& canvas = screens->canvas();
  canvas.update();
  const ui::Rect r = canvas.toPixels(canvas.find("GameStart")->worldRect());
  // Samples one pixel, 12% in from the left edge at mid height; on a button 200 pixels wide that
  // is 24 pixels in.
  const glm::ivec4 p = draw().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.center().y));
  EXPECT_GT(p.g, p.r + 40);
  EXPECT_GT(p.g, p.b + 40);
}

TEST_F(ScreenRenderTest, TheFirstToastFitsItsBackgroundToTheText) {
  draw();
  // The view exists only now; the launch hands the same measure in with the screens' def.
  screens->tips().measureText = [this](const ui::Label& label) {
    screens->canvas().update();
    return view->labelWidth(label);
  };
  screens->tips().ShowMessage("A longer message in the toast box", 2);
  ui::Canvas& canvas = screens->canvas();
  canvas.update();
  const auto& text = *canvas.findAs<ui::Label>("TipsText");
  const float preferred = view->labelWidth(text);
  EXPECT_GT(preferred, 500.f);
  EXPECT_FLOAT_EQ(canvas.find("TipsBG")->rect().size.x, preferred + 30);
}

TEST_F(ScreenRenderTest, EveryTextFitsInEveryLanguage) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  ui::Widget& root = screens->canvas().root();
  text::Localization& strings = screens->strings();
  for (const std::string& language : strings.languages()) {
    SCOPED_TRACE(language);
    screens->language().Changelanguage(language);
    // Code-set texts take the language when the code sets them again.
    screens->gameUI().SetUI();
    auto& result = screens->gameOverUI();
    for (bool pass : {true, false}) {
      // A four-digit level makes the result texts that show it longer than an early level would.
      result.thisLevel = 1200;
      result.pass = pass;
      result.UIShow();
      seconds(1.5);  // past the pop-in, mid countdown
      // Comparing with an empty list, not just a count, makes a failure print the name and text of
      // each label that overflows.
      EXPECT_EQ(misfits(root), std::vector<std::string>{});
      result.animation.stop();
      result.UIHide();
    }
    screens->gameUI().ShowTour03();
    EXPECT_EQ(misfits(root), std::vector<std::string>{});
    screens->gameUI().HideTour();
    screens->mainUI().UIShow();
    MainUI& main = screens->mainUI();
    for (ui::WidgetRef* later : {&main.settingBtn, &main.rateBtn, &main.skinBtn, &main.boxBtn, &main.ballBtn,
                                 &main.puzzleBtn}) {
      later->get()->setActive(true);  // as once their windows exist
    }
    EXPECT_EQ(misfits(root), std::vector<std::string>{});
    screens->mainUI().UIHide();
    // Brings the HUD back after the main screen is hidden, so the next language starts from the
    // same screen as the first.
    screens->gameUI().UIShow();
  }
}

}  // namespace
}  // namespace vt::test
