// Draws the screens at their key moments into PNGs under the build folder, for people to look at.
#include "testkit/later_managers.hpp"
#include "testkit/longest_language.hpp"
#include "platform/text/localization.hpp"
#include "screens_test_support.hpp"
#include "services/language/trans_manager.hpp"
#include "services/tips/tips_manager.hpp"
#include "services/text/r3_strings.hpp"

namespace vt::test {
namespace {

TEST_F(ScreensTest, FirstLaunchMainScreen) { screenshot("main_screen"); }

// The main screen and HUD once every window of the game exists.
class AllWindowsTest : public LaterManagers, public ScreensTest {};

TEST_F(AllWindowsTest, MainScreenAndHudWithEveryButton) {
  screens->mainUI().ShowSkinRed();
  screens->mainUI().ShowPuzzleRed();
  screenshot("main_screen_all_windows");
  ASSERT_TRUE(click("GameStart"));
  screens->gameUI().LevelGiftBtn.get()->setActive(true);
  screens->gameUI().LevelGiftRed.get()->setActive(true);
  seconds(0.3);
  screenshot("hud_all_windows");
}

TEST_F(ScreensTest, HudWithTheFirstHint) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.5);
  screenshot("hud_first_hint");
}

TEST_F(ScreensTest, PassedResultMidCountdown) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  seconds(1.2);
  screenshot("result_passed");
}

TEST_F(ScreensTest, FailedResultMidCountdown) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.6);
  failLevel();
  seconds(1.2);
  screenshot("result_failed");
}

TEST_F(ScreensTest, ToastOverTheHud) {
  ASSERT_TRUE(click("GameStart"));
  draw();
  screens->setTextMeasure([this](const ui::Label& label) {
    ui::Canvas& canvas = screens->canvas();
    canvas.update();
    return static_cast<float>(view->uiRenderer(target->renderer())->measure(label, canvas).width) / canvas.scaleFactor();
  });
  screens->tips().ShowMessage("+50 Coins", 2);
  seconds(0.5);
  screenshot("toast");
}

// The language whose screen texts are longest, in code points.
std::string longestLanguage(text::Localization& strings) {
  namespace S = R3::strings;
  return test::longestLanguage(strings, {&S::TxtPassTips, &S::TxtFailTips, &S::TxtTour01, &S::TxtTour02, &S::TxtTour03,
                                         &S::TxtYouWin, &S::TxtFail, &S::BtnNext, &S::BtnReplay, &S::BtnStart});
}

TEST_F(ScreensTest, LongestLanguage) {
  const std::string language = longestLanguage(screens->strings());
  screens->language().Changelanguage(language);
  screens->mainUI().UIShow();  // code-set texts take the language when set again
  screenshot("longest_language_main");
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  screens->gameUI().ShowTour03();
  screenshot("longest_language_hud");
  passLevel();
  seconds(1.2);
  screenshot("longest_language_result");
  std::printf("longest language: %s\n", language.c_str());
}

}  // namespace
}  // namespace vt::test
