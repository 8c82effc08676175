// The settings window in the real screens: its toggles drive the sound and music and survive a
// restart, its buttons lead to the language window, the rate prompt and the maker's pages.
#include "services/settings/setting_manager.hpp"

#include "core/audio/music.hpp"
#include "core/audio/sound.hpp"
#include "platform/services/recording_address_opener.hpp"
#include "window_kit/screen_support.hpp"
#include "screens/screens_test_support.hpp"
#include "services/language/trans_manager.hpp"
#include "services/rate/rate_us_manger.hpp"

namespace vt::test {
namespace {

// Which of a toggle's two looks shows: "on" (child 0), "off" (child 1), or "both"/"none".
std::string toggleLook(const ui::WidgetRef& toggle) {
  // Both children are read, so a toggle with two looks showing, or none, gets its own answer
  // instead of passing for "on" or "off".
  const auto& looks = toggle.get()->children();
  const bool on = looks[0]->activeSelf();
  const bool off = looks[1]->activeSelf();
  return on && !off ? "on" : off && !on ? "off" : on ? "both" : "none";
}

class SettingsTest : public ScreensTest {
 protected:
  // The recording opener replaces the real one before any test body runs, so a click on a page
  // button is noted and no browser starts. A derived fixture can pass its own launch settings,
  // such as a seeded save.
  explicit SettingsTest(const ScreensLaunch& launch = ScreensLaunch()) : ScreensTest(launch) {
    settings().opener = &opener;
  }
  SettingManager& settings() { return *SettingManager::Instance; }
  bool open() { return settings().UI.IsShown(); }
  // Leaves the window fully open, so a test can click its close button right away. A failed click
  // ends this helper but not the test that called it.
  void openFromMainScreen() {
    ASSERT_TRUE(click("OpenSettingUI"));
    seconds(0.5);  // past the opening, when the close button shows
  }

  services::RecordingAddressOpener opener;
};

TEST_F(SettingsTest, FreshInstallShowsBothOnAndMutesNothing) {
  // The looks are read without opening the window, so they must already be set at launch.
  EXPECT_EQ(toggleLook(settings().buttonSound), "on");
  EXPECT_EQ(toggleLook(settings().buttonMusic), "on");
  EXPECT_FALSE(Sound::instance->IsMuted);
  EXPECT_FALSE(Music::instance->IsMuted);
}

TEST_F(SettingsTest, TogglesFlipTheSourcesAndTheStoreAndEndWithTheButtonSound) {
  openFromMainScreen();
  struct Step {
    const char* button;
    int sound, music;
    const char* soundLook;
    const char* musicLook;
  };
  // The rows build on each other: each starts from the state the previous one left. Sound goes
  // off, then music, then each comes back, so every click must flip its own value and leave the
  // other alone.
  const Step steps[] = {{"TurnSound", 0, 1, "off", "on"},
                        {"TurnMusic", 0, 0, "off", "off"},
                        {"TurnSound", 1, 0, "on", "off"},
                        {"TurnMusic", 1, 1, "on", "on"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    audio.clear();
    ASSERT_TRUE(click(s.button));
    // The fallback 1 matches a fresh install, where both are on.
    EXPECT_EQ(store->getInt("Sound", 1), s.sound);
    EXPECT_EQ(store->getInt("Music", 1), s.music);
    EXPECT_EQ(Sound::instance->IsMuted, s.sound == 0);
    EXPECT_EQ(Music::instance->IsMuted, s.music == 0);
    EXPECT_EQ(toggleLook(settings().buttonSound), s.soundLook);
    EXPECT_EQ(toggleLook(settings().buttonMusic), s.musicLook);
    // The button sound plays last, through the effects source as it now is.
    EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
    // rfind with position 0 tests for a prefix. Being the last call on source 0, the button sound
    // comes after the mute change of the same click.
    EXPECT_EQ(audio.callsOf(0).back().rfind("oneshot Button", 0), 0u);
  }
  EXPECT_TRUE(open()) << "toggling keeps the window open";
}

// A run on the save of one where the player turned both off.
class MutedLaunchTest : public SettingsTest {
 protected:
  // The zeros are in the save before launch, which stands in for a restart after both were turned
  // off.
  MutedLaunchTest() : SettingsTest({.seed = [](Store& save) {
    save.setInt("Sound", 0);
    save.setInt("Music", 0);
  }}) {}
};

TEST_F(MutedLaunchTest, StoredTogglesHoldAtLaunchWithoutOpeningTheWindow) {
  EXPECT_FALSE(open());
  EXPECT_EQ(toggleLook(settings().buttonSound), "off");
  EXPECT_EQ(toggleLook(settings().buttonMusic), "off");
  EXPECT_TRUE(Sound::instance->IsMuted);
  EXPECT_TRUE(Music::instance->IsMuted);
}

TEST_F(SettingsTest, ClosingKeepsTheGateClosedOverTheMainScreenAndOpensItInAMatch) {
  // Created before the window opens, so the two lines logged on opening are caught.
  log::Capture capture;
  openFromMainScreen();
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  EXPECT_EQ(capture.count("!!!!!!!!!!!!!!setting1"), 1u);
  EXPECT_EQ(capture.count("!!!!!!!!!!!!!!setting2"), 1u);
  ASSERT_TRUE(click("UIHide"));
  // The window is still on its way out right after the click, so its state is read after the wait.
  seconds(0.5);
  EXPECT_FALSE(open());
  EXPECT_TRUE(gateClosed()) << "the main screen keeps taps away from the field";

  ASSERT_TRUE(click("GameStart"));
  EXPECT_FALSE(gateClosed());
  audio.clear();
  ASSERT_TRUE(click("OpenSettingUI"));
  EXPECT_TRUE(open());
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(cues(), std::vector<std::string>{"Button"});
  seconds(0.5);
  ASSERT_TRUE(click("UIHide"));
  // The same close button gives a different result here: in a match the gate opens at once,
  // without waiting for the window to disappear.
  EXPECT_FALSE(gateClosed()) << "back to the match";
  seconds(0.5);
  EXPECT_FALSE(open());
}

TEST_F(SettingsTest, LanguageAndRateCloseTheSettingsFirstThenOpenWithTheGateClosed) {
  struct Case {
    const char* button;
    // A callable and not a stored value, because each window's state is asked three times as it
    // changes.
    std::function<bool()> opened;
  };
  const Case cases[] = {{"OpenTrans", [] { return TransManager::instance->window.IsShown(); }},
                        {"OpenRate", [] { return RateUsManger::instance->RateUI.IsShown(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    openFromMainScreen();
    audio.clear();
    ASSERT_TRUE(click(c.button));
    // The new window is already up on the same click, while the settings may still be closing;
    // they are checked after the wait.
    EXPECT_TRUE(c.opened());
    EXPECT_TRUE(gateClosed());
    EXPECT_EQ(buttonSounds(), 2u) << "once in closing the settings, once more after";
    seconds(0.5);
    EXPECT_FALSE(open());
    EXPECT_TRUE(c.opened());
    // Closing the second window also brings the main screen back, from which the next case opens
    // the settings again.
    ASSERT_TRUE(click("UIHide"));
    seconds(0.5);
    EXPECT_FALSE(c.opened());
  }
}

TEST_F(SettingsTest, OnlyPagesWithAnAddressHaveAButtonAndOpenIt) {
  openFromMainScreen();
  // Makes sure the comparison below is with a real address and not with an empty one.
  EXPECT_FALSE(settings().homePage.empty());
  ASSERT_TRUE(click("Velmo"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{settings().homePage});
  // The scene gives the maker no social pages.
  for (const char* page : {"Facebook", "Twitter"}) EXPECT_FALSE(screens->click(page)) << page;
  // Still the one entry from the home page: the failed clicks opened nothing.
  EXPECT_EQ(opener.opened.size(), 1u);
  EXPECT_TRUE(open());
}

}  // namespace
}  // namespace vt::test
