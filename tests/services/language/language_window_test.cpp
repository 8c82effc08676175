// The language window in the real screens: a button per language, each re-labelling every bound
// text at once and kept across launches.
#include "platform/text/localization.hpp"
#include "screens/screens_test_support.hpp"
#include "services/language/trans_manager.hpp"
#include "services/settings/setting_manager.hpp"
#include "services/text/r3_strings.hpp"

namespace vt::test {
namespace {

// An unset reference counts as not shown, and a widget under an inactive parent does too.
bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

class LanguageWindowTest : public ScreensTest {
 protected:
  using ScreensTest::ScreensTest;
  TransManager& trans() { return *TransManager::instance; }
  // A failed ASSERT here returns from this helper alone, so the calling test carries on and fails
  // at its own checks. The wait lets the settings window finish opening before its language button
  // is clicked.
  void openFromSettings() {
    ASSERT_TRUE(click("OpenSettingUI"));
    seconds(0.5);
    ASSERT_TRUE(click("OpenTrans"));
    seconds(0.5);
  }
  std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const auto& child : trans().TransList.get()->children()) names.push_back(child->name());
    return names;
  }
  /// The mark of the current language: the names of the buttons that show it.
  std::vector<std::string> marked() {
    std::vector<std::string> names;
    // Mark i belongs to button i, so the marks must be in the order of the list's children and
    // must not outnumber them.
    for (std::size_t i = 0; i < trans().chosenMarks.size(); ++i) {
      if (shown(trans().chosenMarks[i])) names.push_back(buttonNames()[i]);
    }
    return names;
  }
};

TEST_F(LanguageWindowTest, OneButtonPerLanguageOfTheTableEachWithItsFlag) {
  // Compares order as well as names, so the buttons have to follow the language table.
  EXPECT_EQ(buttonNames(), screens->strings().languages());
  for (const auto& button : trans().TransList.get()->children()) {
    SCOPED_TRACE(button->name());
    const ui::Widget* flag = nullptr;
    for (const auto& part : button->children()) {
      if (part->name() == "Flag") flag = part.get();
    }
    ASSERT_NE(flag, nullptr);
    EXPECT_GE(flag->children().size(), 3u) << "at least two shapes and the frame";
  }
}

TEST_F(LanguageWindowTest, ChoosingRelabelsBoundTextsAtOnceAndIsStored) {
  openFromSettings();
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(marked(), std::vector<std::string>{"English"});
  // The widget is looked up once and read again after the choice, which shows that the existing
  // label changes without the window being reopened.
  const auto* title = trans().window.title();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Language");
  // Drops the sounds of opening the windows, so that the cue list below holds the choice alone.
  audio.clear();
  ASSERT_TRUE(click("German"));
  EXPECT_EQ(screens->strings().language(), "German");
  EXPECT_EQ(store->getString("userlanguage", ""), "German");
  EXPECT_EQ(title->text(), screens->strings().text(R3::strings::TxtLanguage.key()));
  // Without this check, a German entry that merely repeated the English word would pass the line
  // above even if nothing had been re-labelled.
  EXPECT_NE(title->text(), "Language");
  EXPECT_EQ(marked(), std::vector<std::string>{"German"});
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  EXPECT_TRUE(trans().window.IsShown()) << "choosing leaves the window open";
}

TEST_F(LanguageWindowTest, ClosingKeepsTheGateClosedOverTheMainScreenAndOpensItInAMatch) {
  openFromSettings();
  audio.clear();
  ASSERT_TRUE(click("TransManager.UIHide"));
  EXPECT_TRUE(gateClosed()) << "the main screen never shoots";
  EXPECT_EQ(buttonSounds(), 1u);
  seconds(0.5);
  EXPECT_FALSE(trans().window.IsShown());

  ASSERT_TRUE(click("GameStart"));
  openFromSettings();
  EXPECT_TRUE(gateClosed());
  ASSERT_TRUE(click("TransManager.UIHide"));
  EXPECT_FALSE(gateClosed()) << "back to the match";
}

// A launch after the player chose Russian on a device set to French.
class ChosenBeforeTest : public LanguageWindowTest {
 protected:
  // The seed fills the save before the screens launch, so the stored Russian competes with the
  // device's French from the start.
  ChosenBeforeTest() : LanguageWindowTest({.deviceLanguage = "French", .seed = [](Store& save) {
    save.setString("userlanguage", "Russian");
  }}) {}
};

TEST_F(ChosenBeforeTest, TheChoiceIsKeptAcrossLaunches) {
  // Checked before any window is opened: the launch itself applies the stored language.
  EXPECT_EQ(screens->strings().language(), "Russian");
  openFromSettings();
  EXPECT_EQ(marked(), std::vector<std::string>{"Russian"});
}

}  // namespace
}  // namespace vt::test
