#pragma once
// Reminders in a browser: the page's timers (the game's frames stop while its tab is hidden) show
// each through the browser's notifications when it comes due while the page is hidden, if the
// player allowed the site to notify. Otherwise it logs once and sends nothing.
#include "platform/services/notifications.hpp"

namespace vt::services {

class BrowserNotifications final : public NotificationScheduler {
 public:
  ~BrowserNotifications() override;

  void schedule(const Reminder& reminder) override;
  void cancelAll() override;
  /// The page's timers keep the time.
  void pump(double /*realSeconds*/) override {}
  std::size_t pendingCount() const override;
};

}  // namespace vt::services
