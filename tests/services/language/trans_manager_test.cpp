/*
 * Tests how TransManager picks a language at launch and how Changelanguage switches it later. The
 * manager gets neither the store nor the text service as an argument: the fixture registers both
 * globally, and the tests read the outcome back from them. The launch rule runs in start() during
 * the first frame, so whatever it depends on must be set between adding the component and running
 * that frame.
 */
#include "services/language/trans_manager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "platform/text/localization.hpp"

namespace vt {
namespace {

class TransManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStdoutEnabled(false);
    SavedState::attach(store.get());
    text::registerLocalization(&service);
  }
  // Clears both global registrations before the members they point to are destroyed, so no pointer
  // to a dead object stays behind for the next test.
  void TearDown() override {
    text::registerLocalization(nullptr);
    SavedState::attach(nullptr);
  }

  // Adds a manager, sets its inputs, then runs one frame. Setting the device or run language after
  // that frame would be too late for the launch rule.
  TransManager& launch(std::string device, std::string runLanguage = "") {
    auto& trans = scene.createObject("TransManager").addComponent<TransManager>();
    trans.deviceLanguage = [device] { return device; };
    trans.runLanguage = std::move(runLanguage);
    scene.runFrame(1.0 / 60.0);  // start() runs the launch rule
    return trans;
  }

  std::unique_ptr<Store> store = Store::inMemory();
  text::Localization service{std::filesystem::path(VT_ASSET_DIR) / "tables/strings.tsv"};
  Scene scene;
};

TEST_F(TransManagerTest, LaunchLanguageRule) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::string device;
    std::string runLanguage;
    std::string expectLanguage;
    std::string expectStored;
  };
  // A stored value of nullopt leaves the key absent, as on a fresh install. The last two columns
  // can differ: "spanish" selects Spanish but stays stored as typed, and the override "italian"
  // selects Italian while German stays stored.
  const Case cases[] = {
      {"fresh install, offered device language", std::nullopt, "French", "", "French", "French"},
      {"fresh install, device language not offered", std::nullopt, "Klingon", "", "English", "English"},
      {"fresh install, no device language", std::nullopt, "", "", "English", "English"},
      {"a stored choice wins over the device", "German", "French", "", "German", "German"},
      {"a stored name in other letter case", "spanish", "French", "", "Spanish", "spanish"},
      {"the run override is not stored", "German", "French", "italian", "Italian", "German"},
      {"an unknown override falls back to the rule", std::nullopt, "Russian", "Elvish", "Russian", "Russian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->removeAll();
    // The service outlives each case, so it is put back to English; otherwise the language of the
    // previous case could hide a launch that changed nothing.
    ASSERT_TRUE(service.changeLanguage("English"));
    if (c.stored) store->setString("userlanguage", *c.stored);
    log::Capture capture;
    TransManager& trans = launch(c.device, c.runLanguage);
    EXPECT_EQ(TransManager::instance, &trans);
    EXPECT_EQ(service.language(), c.expectLanguage);
    EXPECT_EQ(store->getString("userlanguage", "null"), c.expectStored);
    // The two log lines are checked for launches without an override. A fresh French install logs
    // "userlanguagenull" and then "changelanguageFrench".
    if (c.runLanguage.empty()) {
      EXPECT_TRUE(capture.contains("userlanguage" + c.stored.value_or("null")));
      EXPECT_TRUE(capture.contains("changelanguage" + c.expectStored));
    }
    // The old manager is removed before the next case adds its own, so that two of them do not
    // answer for one launch.
    scene.destroy(trans.gameObject());
    scene.runFrame(1.0 / 60.0);
  }
}

TEST_F(TransManagerTest, DeviceLanguageComesFromTheEnvironmentByDefault) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  // deviceLanguage is left at its default here, which reads the locale: de_DE.UTF-8 becomes
  // German. The variable has to stay set until the frame has run.
  auto& trans = scene.createObject("TransManager").addComponent<TransManager>();
  scene.runFrame(1.0 / 60.0);
  ::unsetenv("LC_ALL");
  EXPECT_EQ(service.language(), "German");
  EXPECT_EQ(store->getString("userlanguage", "null"), "German");
  (void)trans;
}

TEST_F(TransManagerTest, OnlyTheLanguageButtonsAreOfferedOnceTheWindowExists) {
  ui::Group list;
  list.add<ui::Group>(ui::WidgetDef{.name = "English"});
  list.add<ui::Group>(ui::WidgetDef{.name = "French"});
  auto& trans = scene.createObject("TransManager").addComponent<TransManager>();
  // The list must be attached before the first frame, because from then on its child names replace
  // the table as the set of languages on offer.
  trans.TransList = list.ref();
  trans.deviceLanguage = [] { return std::string("German"); };
  scene.runFrame(1.0 / 60.0);
  EXPECT_EQ(service.language(), "English") << "German has no button";
  EXPECT_EQ(trans.offeredLanguages(), (std::vector<std::string>{"English", "French"}));
}

TEST_F(TransManagerTest, ChangelanguageStoresAsWrittenAndRefusesUnknownNames) {
  TransManager& trans = launch("English");
  trans.Changelanguage("tUrKiSh");
  EXPECT_EQ(service.language(), "Turkish");
  EXPECT_EQ(store->getString("userlanguage", "null"), "tUrKiSh");

  // Starts after the Turkish change, so the capture holds just what the refused name causes: no
  // switch, no store write and no change line.
  log::Capture capture;
  trans.Changelanguage("Latin");
  EXPECT_EQ(service.language(), "Turkish");
  EXPECT_EQ(store->getString("userlanguage", "null"), "tUrKiSh");
  EXPECT_FALSE(capture.contains("changelanguageLatin"));
}

}  // namespace
}  // namespace vt
