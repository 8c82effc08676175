#pragma once
// Reminders through the freedesktop notification service (libnotify). Without a service (no
// session bus, no daemon) it logs once and keeps counting, sending nothing.
#include "platform/services/notifications.hpp"

#include <memory>

namespace vt::services {

class DesktopNotifications final : public NotificationScheduler {
 public:
  /// `appName` names the sender at the notification service.
  explicit DesktopNotifications(std::string appName);
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  void schedule(const Reminder& reminder) override;
  void cancelAll() override;
  void pump(double realSeconds) override;
  std::size_t pendingCount() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vt::services
