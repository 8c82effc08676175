#include "services/video/rad.hpp"

#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/store/store.hpp"
#include "platform/text/localization.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/tips/tips_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt {
namespace {

using services::HouseAdMode;

class RadTest : public ::testing::Test {
 protected:
  RadTest() {
    log::setStdoutEnabled(false);
    SavedState::attach(store.get());
  }
  ~RadTest() override {
    // The scene goes first, so its components are destroyed while the store is still attached and
    // the ad service they point to still exists.
    scene.reset();
    SavedState::attach(nullptr);
  }

  /// The service in `mode`; videos end when the test says so (`finish`) unless `watchAtOnce`.
  RAD& launch(HouseAdMode mode, bool watchAtOnce = true) {
    ads.emplace(services::HouseAdsDef{.mode = mode, .loadSeconds = 2.0, .videoSeconds = 5.0, .instantVideoSeconds = 0.5});
    if (!watchAtOnce) {
      // This presenter only keeps the callback, so a video stays open until the test calls
      // playing[n] with true for watched or false for closed early.
      ads->setPresenter([this](double, std::function<void(bool)> done) { playing.push_back(std::move(done)); });
    }
    scene = std::make_unique<Scene>();
    scene->createObject("CoinsManager").addComponent<CoinsManager>();
    scene->createObject("AnalyticsManager").addComponent<AnalyticsManager>(AnalyticsManagerDef{&analytics, &device});
    RAD& rad = scene->createObject("RAD").addComponent<RAD>(RADDef{.service = &*ads, .applicationId = "app", .adUnitId = "unit"});
    frames(1);
    return rad;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene->runFrame(1.0 / 60);
  }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& e : analytics.events) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (e.name.rfind("Ads", 0) == 0 || e.name.rfind("Mode", 0) == 0) out.push_back(e.name);
    }
    return out;
  }

  std::unique_ptr<Store> store = Store::inMemory();
  services::RecordingAnalytics analytics;
  services::FixedDeviceIdentity device{"device"};
  std::optional<services::HouseAds> ads;
  std::unique_ptr<Scene> scene;
  std::vector<std::function<void(bool)>> playing;
};

TEST_F(RadTest, AWatchedVideoPaysItsModeThenCountsItsEvents) {
  RAD& rad = launch(HouseAdMode::Instant);
  ASSERT_TRUE(rad.IsLoaded(0));
  rad.PlayMode0Video();
  frames(1);
  EXPECT_EQ(store->getInt("Coins", 0), 50);
  EXPECT_EQ(store->getInt("Adstimes", 0), 1);
  rad.PlayMode0Video();
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"Ads0", "Mode0", "Ads1", "Mode0"}));
  EXPECT_EQ(store->getInt("Adstimes", 0), 2);
}

TEST_F(RadTest, TheCounterGoesOnFromTheStoredValuePlusOne) {
  store->setInt("Adstimes", 3);
  RAD& rad = launch(HouseAdMode::Instant);
  rad.PlayMode0Video();
  // With 3 stored, the event is numbered 4 and 5 is stored after it; with nothing stored,
  // numbering starts at 0.
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"Ads4", "Mode0"}));
  EXPECT_EQ(store->getInt("Adstimes", 0), 5);
}

TEST_F(RadTest, ASlotLoadsInTheBackgroundAndAnEarlyTapStartsItOver) {
  RAD& rad = launch(HouseAdMode::Normal);
  EXPECT_FALSE(rad.IsLoaded(2));
  const auto before = rad.rads[2];
  log::Capture capture;
  rad.PlayMode2Video();
  EXPECT_TRUE(capture.contains("Reward based video ad is not ready yet"));
  EXPECT_NE(rad.rads[2], before) << "a fresh ad starts loading";
  frames(60);
  EXPECT_FALSE(rad.IsLoaded(0)) << "a second of the two";
  // Together 130 frames are about 2.17 seconds, past the 2.0 second load of both slots.
  frames(70);
  EXPECT_TRUE(rad.IsLoaded(0));
  EXPECT_TRUE(rad.IsLoaded(2)) << "its two seconds began at the tap";
  EXPECT_TRUE(events().empty());
}

TEST_F(RadTest, NoneNeverLoadsAndAVideoClosedEarlyPaysNothing) {
  RAD& none = launch(HouseAdMode::None);
  frames(300);
  EXPECT_FALSE(none.IsLoaded(0));

  // This replaces the scene, so none must not be used from here on.
  RAD& rad = launch(HouseAdMode::Instant, /*watchAtOnce=*/false);
  rad.PlayMode0Video();
  ASSERT_EQ(playing.size(), 1u);
  log::Capture capture;
  playing[0](false);
  frames(1);
  EXPECT_TRUE(capture.contains("HandleRewardedAdClosed event received"));
  EXPECT_EQ(store->getInt("Coins", 0), 0);
  EXPECT_TRUE(events().empty());
}

// What a video request leads to, told to the player by a toast: a video asked for before it has
// loaded says it is not ready; the super ball, which nothing else on screen shows, says it is on.
TEST_F(RadTest, AVideoNotReadyAndTheSuperBallEachShowAToast) {
  text::Localization strings{std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv"};
  text::registerLocalization(&strings);
  strings.changeLanguage("English");
  struct Case {
    HouseAdMode mode;
    void (RAD::*play)();
    const char* toast;
  };
  const Case cases[] = {
      {HouseAdMode::Normal, &RAD::PlayMode2Video, "Video not ready. Try again later."},
      {HouseAdMode::None, &RAD::PlayMode0Video, "Video not ready. Try again later."},
      {HouseAdMode::Instant, &RAD::PlayMode3Video, "Super ball on for the next level!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    RAD& rad = launch(c.mode);
    ui::Group root;
    ui::Group& box = root.add<ui::Group>(ui::WidgetDef{.name = "TipsUI", .active = false});
    ui::Label& label = box.add<ui::Label>(ui::LabelDef{.widget = {.name = "TipsText"}});
    auto& tips = scene->createObject("Tips").addComponent<TipsManager>();
    tips.TipsUI = box.ref();
    tips.messageTransform = label.ref();
    (rad.*c.play)();
    frames(2);
    EXPECT_TRUE(tips.isShowing);
    EXPECT_EQ(label.text(), c.toast);
    scene.reset();
  }
  text::registerLocalization(nullptr);
}

TEST_F(RadTest, ALateRewardPaysTheModeOfTheLatestRequest) {
  RAD& rad = launch(HouseAdMode::Instant, /*watchAtOnce=*/false);
  rad.PlayMode0Video();
  rad.PlayMode3Video();
  // The first video ends after mode 3 was requested, and the mode is looked up only then.
  playing[0](true);
  frames(1);
  EXPECT_EQ(store->getInt("Coins", 0), 0) << "no coins: the latest request was mode 3";
  EXPECT_EQ(events(), (std::vector<std::string>{"Ads0", "Mode3"}));
}

}  // namespace
}  // namespace vt
