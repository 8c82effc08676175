/*
 * Tests the reminders planned while the player is away. Pausing the application makes the
 * Notification component hand its reminders to a scheduler, and resuming cancels them; a recording
 * scheduler shows what was asked for. The last test leaves the component out and drives the
 * desktop scheduler's own clock with pump().
 */
#include "services/notifications/notification.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/desktop_notifications.hpp"
#include "platform/text/localization.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace vt {
namespace {

class NotificationTest : public ::testing::Test {
 protected:
  NotificationTest() {
    log::setStdoutEnabled(false);
    text::registerLocalization(&strings);
    strings.changeLanguage("English");
  }
  ~NotificationTest() override { text::registerLocalization(nullptr); }

  text::Localization strings{std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv"};
  services::RecordingNotifications scheduler;
  // Declared last and so destroyed first, while the scheduler its component points to still
  // exists.
  Scene scene;
};

TEST_F(NotificationTest, AwayTheEightRemindersInTableOrderBackAllCancelled) {
  scene.createObject("Notification").addComponent<Notification>(&scheduler);
  // No frame has run yet, so this cancel comes from adding the component.
  EXPECT_EQ(scheduler.cancels, 1) << "cancelled once at launch";
  scene.applicationPause(true);
  std::vector<double> delays;
  for (const auto& r : scheduler.pending) delays.push_back(r.delaySeconds);
  // The order is that of scheduling, not of time: three days comes first and 20000 seconds last.
  // The indexes used below depend on it.
  EXPECT_EQ(delays, (std::vector<double>{259200, 604800, 4500, 86400, 150000, 300000, 40000, 20000}));
  const std::string day3 = strings.text("Notice03");
  EXPECT_EQ(scheduler.pending[0].text, day3);
  EXPECT_EQ(scheduler.pending[4].text, day3);
  EXPECT_EQ(scheduler.pending[2].text, strings.text("Notice01"));
  EXPECT_EQ(scheduler.pending[0].title, strings.text("NoticeTitle"));
  EXPECT_EQ(scheduler.pending[0].iconColor, glm::vec4(1.0f, 0.3f, 0.15f, 1.0f));
  scene.applicationPause(false);
  EXPECT_TRUE(scheduler.pending.empty());
  EXPECT_EQ(scheduler.cancels, 2);
}

TEST_F(NotificationTest, TheTextsKeepTheLanguageOfTheFirstTripAway) {
  scene.createObject("Notification").addComponent<Notification>(&scheduler);
  scene.applicationPause(true);
  scene.applicationPause(false);
  const std::string english = strings.text("Notice01");
  strings.changeLanguage("French");
  scene.applicationPause(true);
  // Entry 2 is the Notice01 reminder. Its text was fixed at the first pause, so the later switch
  // to French does not reach it.
  EXPECT_EQ(scheduler.pending[2].text, english);
}

TEST(DesktopNotificationsTest, RemindersComeDueWithTimeAndCancellingDropsTheRest) {
  log::setStdoutEnabled(false);
  services::DesktopNotifications desktop("Voltrane test");
  desktop.schedule({.delaySeconds = 10, .title = "t", .text = "soon", .icon = "", .iconColor = {1, 1, 1, 1}});
  desktop.schedule({.delaySeconds = 100, .title = "t", .text = "later", .icon = "", .iconColor = {1, 1, 1, 1}});
  desktop.pump(5);
  EXPECT_EQ(desktop.pendingCount(), 2u);
  // pump() adds up the time: 5 + 6 = 11 seconds is past the 10 of the first reminder but short of
  // the 100 of the second.
  desktop.pump(6);
  EXPECT_EQ(desktop.pendingCount(), 1u) << "sent, or logged once where the desktop has no service";
  desktop.cancelAll();
  desktop.pump(200);
  EXPECT_EQ(desktop.pendingCount(), 0u);
}

}  // namespace
}  // namespace vt
