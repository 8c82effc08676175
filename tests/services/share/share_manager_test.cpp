/*
 * Tests what ShareManager hands to the share sheet, as text or as a picture. The sheet records
 * instead of sharing, and the mission progress that a share brings is read from the calls noted by
 * the LaterManagers base. The message comes from the registered text service, so the language has
 * to be set before it is compared.
 */
#include "services/share/share_manager.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/text/localization.hpp"
#include "testkit/later_managers.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace vt::test {
namespace {

class ShareTest : public LaterManagers, public ::testing::Test {
 protected:
  ShareTest() {
    log::setStdoutEnabled(false);
    text::registerLocalization(&strings);
    strings.changeLanguage("English");
  }
  ~ShareTest() override { text::registerLocalization(nullptr); }

  // Without an argument the image function is empty, which means that there is no picture to
  // share.
  ShareManager& make(std::function<bool(const std::filesystem::path&)> image = {}) {
    return scene.createObject("ShareManager")
        .addComponent<ShareManager>(ShareManagerDef{.sheet = &sheet,
                                                    .Gurl = "https://g/?id=",
                                                    .GAppID = "com.velmo.voltrane",
                                                    .Aurl = "https://a/app/id",
                                                    .AAppID = "42",
                                                    .image = std::move(image),
                                                    .pictureFile = "/tmp/share.png"});
  }

  text::Localization strings{std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv"};
  services::RecordingShareSheet sheet;
  Scene scene;
};

TEST_F(ShareTest, TheTextIsTheMessageThenEachStorePaddedWithItsLink) {
  ShareManager& share = make();
  const std::string message = strings.text("ShareMsg");
  // Each base address is joined to its id with nothing between, so "id" and "42" end up as "id42".
  EXPECT_EQ(share.ShareText(), message + "  Google Play  https://g/?id=com.velmo.voltrane  App Store  https://a/app/id42");
  strings.changeLanguage("French");
  EXPECT_EQ(share.ShareText().rfind(strings.text("ShareMsg"), 0), 0u) << "in the current language";
  share.ShareString();
  EXPECT_EQ(sheet.texts.size(), 1u);
  // The two ShareText calls above built the text without counting; ShareString alone added the
  // progress.
  EXPECT_EQ(count("AddMissionNum 6"), 1u);
}

TEST_F(ShareTest, APictureIsSharedWhenThereIsOneAndEveryTapCounts) {
  make().ShareImg();
  EXPECT_TRUE(sheet.pictures.empty()) << "no picture set";
  EXPECT_EQ(count("AddMissionNum 6"), 1u);
  int written = 0;
  // The function counts its calls and returns true, which reports the picture as written. The
  // sheet then receives the configured pictureFile.
  make([&](const std::filesystem::path&) { return ++written > 0; }).ShareImg();
  EXPECT_EQ(written, 1);
  EXPECT_EQ(sheet.pictures, std::vector<std::filesystem::path>{"/tmp/share.png"});
  // Both taps are counted, including the first, which had no picture to share.
  EXPECT_EQ(count("AddMissionNum 6"), 2u);
}

}  // namespace
}  // namespace vt::test
