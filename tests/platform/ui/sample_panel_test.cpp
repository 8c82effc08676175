// Builds a typical window of the game in every language, checks that every text fits, and writes
// the pictures to the build folder for people to look at (ui_sample_panel.png: the longest one).
#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "sample_panel.hpp"
#include "services/text/r3_strings.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

namespace S = R3::strings;

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, those of the form
// 10xxxxxx. "é" is stored as 0xC3 0xA9 and counts as 1, so accented or non-Latin languages don't
// look longer than they are.
std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

const text::TextKey* const kPanelKeys[] = {&S::TxtDailyReward, &S::BtnReceive, &S::BtnWatch, &S::TxtPuzzleRewardDetail,
                                           &S::TxtDay01, &S::BtnLater, &S::TxtLevelNum};

// Needs the service registered first, since the keys are read without naming it. It leaves the
// service in the last language tried, so callers must set their own afterwards. On a tie the
// earlier language wins, and with no text at all the result is empty.
std::string longestLanguage(text::Localization& service) {
  std::string best;
  std::size_t bestLength = 0;
  for (const std::string& language : service.languages()) {
    service.changeLanguage(language);
    std::size_t length = 0;
    for (const text::TextKey* key : kPanelKeys) length += codePoints(key->str());
    if (length > bestLength) {
      bestLength = length;
      best = language;
    }
  }
  return best;
}

TEST(SamplePanel, EveryLanguageFitsItsWidgets) {
  log::setStdoutEnabled(false);
  text::Localization service(std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv");
  text::registerLocalization(&service);
  const std::string longest = longestLanguage(service);

  for (const std::string& language : service.languages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(service.changeLanguage(language));
    testing::SoftwareTarget target(540, 960);
    Canvas canvas({.screenSize = {540, 960}});
    UiRenderer renderer(target.renderer());
    testing::buildPanel(canvas);
    canvas.update();
    target.clear({0, 0, 0, 255});
    renderer.draw(canvas);

    // A std::function, because the lambda has to call itself by name to walk down the widget tree.
    std::function<void(Widget&)> checkFits = [&](Widget& w) {
      if (w.kind() == WidgetKind::Label) {
        const auto& label = static_cast<Label&>(w);
        const LabelMetrics m = renderer.measure(label, canvas);
        const Rect px = canvas.toPixels(label.worldRect());
        EXPECT_LE(m.width, px.w + 1) << label.name() << " \"" << label.text() << "\"";
        EXPECT_LE(m.height, px.h + 1) << label.name() << " \"" << label.text() << "\"";
        // The canvas has two units to a pixel on this 540-wide screen, so doubling the pixel size
        // brings it back to font units. A 40-unit label is normally 20 pixels high and passes down
        // to 10.
        EXPECT_GE(m.pixelSize * 2, static_cast<int>(label.fontSize() / 2))
            << label.name() << " \"" << label.text() << "\" had to shrink below half its size";
      }
      for (auto& child : w.children()) checkFits(*child);
    };
    checkFits(canvas.root());

    // The reward button shows its green face.
    const Rect receive = canvas.toPixels(canvas.find("GetReward")->worldRect());
    const SDL_Color green = target.pixel(static_cast<int>(receive.x + 12), static_cast<int>(receive.center().y));
    EXPECT_GT(green.g, green.r);
    EXPECT_GT(green.g, green.b);

    const auto dir = std::filesystem::path(VT_BINARY_DIR);
    EXPECT_TRUE(target.savePng(dir / ("ui_sample_panel_" + language + ".png")));
    if (language == longest) {
      EXPECT_TRUE(target.savePng(dir / "ui_sample_panel.png"));
    }
  }
  // The service is a local of this test, so the global registration must not outlive it.
  text::registerLocalization(nullptr);
}

}  // namespace
}  // namespace vt::ui
