// Draws the settings window, the language window and the rate prompt into PNGs under the build
// folder, in the language whose texts for them are longest, so a look shows whether they fit.
#include "platform/text/localization.hpp"
#include "screens/screens_test_support.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/text/r3_strings.hpp"
#include "testkit/longest_language.hpp"

namespace vt::test {
namespace {

// The language whose texts of these windows are longest.
std::string longestLanguage(text::Localization& strings) {
  namespace S = R3::strings;
  return test::longestLanguage(strings, {&S::TxtSetting, &S::TxtLanguage, &S::TxtRateUs, &S::TxtRateTitle, &S::RateUsTxt,
                                         &S::TxtRateDetail, &S::BtnNow, &S::BtnNever, &S::BtnFollow});
}

class SettingsScreenshotTest : public ScreensTest {
 protected:
  SettingsScreenshotTest() {
    EXPECT_TRUE(screens->strings().changeLanguage(longestLanguage(screens->strings())));
    frames(1);
  }
};

TEST_F(SettingsScreenshotTest, SettingsWindowWithMusicOff) {
  ASSERT_TRUE(click("OpenSettingUI"));
  seconds(0.5);
  ASSERT_TRUE(click("TurnMusic"));
  screenshot("settings_window");
}

TEST_F(SettingsScreenshotTest, LanguageWindow) {
  ASSERT_TRUE(click("OpenSettingUI"));
  seconds(0.5);
  ASSERT_TRUE(click("OpenTrans"));
  seconds(0.5);
  screenshot("language_window");
}

TEST_F(SettingsScreenshotTest, RatePromptOpenedByItselfOverAMatch) {
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  store->setInt("FirstOpen", 0);
  store->setInt("ShowRate", 15);
  passLevel();
  ASSERT_TRUE(RateUsManger::instance->RateUI.IsShown());
  seconds(0.5);
  screenshot("rate_prompt");
}

}  // namespace
}  // namespace vt::test
