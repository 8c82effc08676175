// Without a notification service the reminders come due, are logged as not shown once, and
// nothing else happens: libnotify is opened only then, and its absence never stops play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/log.hpp"
#include "platform/services/desktop_notifications.hpp"

namespace vt::services {
namespace {

TEST(DesktopNotificationsTest, WithoutAServiceDueRemindersAreLoggedOnceAndLetGo) {
  // A session bus nobody listens on.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/voltrane-test-bus", 1);
  log::Capture capture;
  {
    DesktopNotifications notifications("Voltrane test");
    notifications.schedule({.delaySeconds = 5, .title = "Come back", .text = "A gift waits", .icon = "", .iconColor = {}});
    notifications.schedule({.delaySeconds = 9, .title = "Again", .text = "Still waiting", .icon = "", .iconColor = {}});
    notifications.pump(4);
    EXPECT_EQ(notifications.pendingCount(), 2u);
    EXPECT_FALSE(capture.contains("notifications:")) << "nothing is reached before a reminder is due";
    notifications.pump(6);
    notifications.pump(10);
    EXPECT_EQ(notifications.pendingCount(), 0u);
  }
  EXPECT_EQ(capture.count("notifications:"), 1u) << "said once, for every reminder after";
  // libnotify was reached: it is its connection that failed.
  EXPECT_TRUE(capture.contains("a reminder could not be shown")) << (capture.lines().empty() ? "" : capture.lines().front());
}

}  // namespace
}  // namespace vt::services
