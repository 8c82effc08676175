// The rate prompt in the real screens: opened by hand it offers only the rate button; the pass
// counter opens it on the 16th counted pass with the never-again button; rating or "never" ends
// the automatic opening for good.
#include "platform/base/build_target.hpp"
#include "services/rate/rate_us_manger.hpp"

#include "platform/services/recording_address_opener.hpp"
#include "screens/screens_test_support.hpp"

namespace vt::test {
namespace {

bool shown(const ui::WidgetRef& ref) { return ref && ref.get()->activeInHierarchy(); }

class RatePromptTest : public ScreensTest {
 protected:
  // The daily panel sets "FirstOpen" at its first start; the rule counts only while it is 0.
  RatePromptTest() {
    store->setInt("FirstOpen", 0);
    rate().opener = &opener;
  }
  RateUsManger& rate() { return *RateUsManger::instance; }
  bool open() { return rate().RateUI.IsShown(); }
  void passOne() {
    if (!gm().isStart) {
      ASSERT_TRUE(click("GameStart"));
    } else {
      ASSERT_TRUE(click("PlayNext"));
    }
    seconds(0.3);
    passLevel();
  }

  services::RecordingAddressOpener opener;
};

// A phone build leads to its store's page of the package; the desktop and the web, whose players
// that store does not serve, to the game's own page.
TEST_F(RatePromptTest, TheRateButtonLeadsToThePageOfThePlatformItRunsOn) {
  EXPECT_EQ(RateUsManger::StoreLink("https://play.google.com/store/apps/details"),
            "https://play.google.com/store/apps/details?id=com.velmo.voltrane");
  EXPECT_EQ(rate().Link, kOnPhone ? "https://play.google.com/store/apps/details?id=com.velmo.voltrane"
                                  : "https://voltrane.org/");
  ASSERT_TRUE(click("OpenRateUI"));
  seconds(0.5);
  ASSERT_TRUE(click("OpenUrl"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{rate().Link});
}

TEST_F(RatePromptTest, OpenedByHandOffersNoNeverButtonAndCountsNothing) {
  store->setInt("ShowRate", 7);
  ASSERT_TRUE(click("OpenRateUI"));
  EXPECT_TRUE(open());
  EXPECT_TRUE(gateClosed());
  EXPECT_FALSE(shown(rate().NeverBtn));
  EXPECT_EQ(store->getInt("ShowRate", -1), 7);
  EXPECT_EQ(store->getInt("AutoShowRate", 0), 0);
  seconds(0.5);
  ASSERT_TRUE(click("UIHide"));
  EXPECT_TRUE(gateClosed()) << "over the main screen the gate stays closed";
  seconds(0.5);
  EXPECT_FALSE(open());
}

TEST_F(RatePromptTest, TheSixteenthCountedPassOpensItWithNeverAndRestartsTheCount) {
  store->setInt("ShowRate", 14);
  passOne();
  EXPECT_EQ(store->getInt("ShowRate", -1), 15);
  EXPECT_FALSE(open());
  passOne();
  EXPECT_TRUE(open());
  EXPECT_TRUE(shown(rate().NeverBtn));
  EXPECT_EQ(store->getInt("ShowRate", -1), 0);
  seconds(0.5);
  ASSERT_TRUE(click("RateUsManger.UIHide"));
  EXPECT_FALSE(shown(rate().NeverBtn));
  EXPECT_FALSE(gateClosed()) << "closed over the match, which goes on";
}

TEST_F(RatePromptTest, NeverAndRateEndTheAutomaticOpeningForGood) {
  struct Case {
    const char* button;
    bool staysOpen;
    std::size_t opened;
  };
  const Case cases[] = {{"NeverShow", false, 0}, {"OpenUrl", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    store->setInt("AutoShowRate", 0);
    store->setInt("ShowRate", 15);
    opener.opened.clear();
    passOne();
    ASSERT_TRUE(open());
    seconds(0.5);
    audio.clear();
    ASSERT_TRUE(click(c.button));
    EXPECT_EQ(store->getInt("AutoShowRate", -1), 1);
    EXPECT_EQ(opener.opened.size(), c.opened);
    seconds(0.5);
    EXPECT_EQ(open(), c.staysOpen);
    EXPECT_EQ(buttonSounds(), c.staysOpen ? 1u : 2u);
    if (open()) {
      ASSERT_TRUE(click("RateUsManger.UIHide"));
    }
    seconds(0.5);
    // Sixteen more passes count nothing and open nothing.
    for (int i = 0; i < 16; ++i) {
      passOne();
      ASSERT_FALSE(open()) << "pass " << i;
    }
    EXPECT_EQ(store->getInt("ShowRate", -1), 0);
  }
}

// The daily panel sets "FirstOpen" on the first launch, so the rule stays dormant in the game as
// it ships.
TEST_F(ScreensTest, AfterTheFirstLaunchPassesNeitherCountNorOpen) {
  ASSERT_EQ(store->getInt("FirstOpen", 0), 1);
  store->setInt("ShowRate", 15);
  ASSERT_TRUE(click("GameStart"));
  seconds(0.3);
  passLevel();
  EXPECT_FALSE(RateUsManger::instance->RateUI.IsShown());
  EXPECT_EQ(store->getInt("ShowRate", -1), 15);
}

}  // namespace
}  // namespace vt::test
