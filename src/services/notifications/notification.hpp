#pragma once
// Reminders for an absent player: eight local notifications at fixed delays on every move to the
// background, all cancelled on the way back and once at launch.
#include "core/registered.hpp"
#include "platform/services/notifications.hpp"

#include <string>

namespace vt {

/// The reminders' texts, read from the current language at their first use in a run.
struct NotificationConfig {
  std::string NoticeTitle;
  std::string lift_full;
  std::string next_day_text;
  std::string day3_text;
  std::string day7_text;

  /// The texts of this run (filled at the first call after a reset); `reset` forgets them for a
  /// new run, whose first trip away reads them, and hands back empty texts.
  static const NotificationConfig& Get(bool reset = false);
};

class Notification : public Registered<Notification> {
 public:
  /// The live notifications, or null while the scene has none.
  static inline Notification* Instance = nullptr;

  /// `scheduler` must outlive this; null schedules nothing.
  explicit Notification(services::NotificationScheduler* scheduler = nullptr);
  /// Moves the scheduler's clock on, so reminders come due while the game is away.
  void update() override;
  /// Away: the eight reminders; back: all cancelled.
  void onApplicationPause(bool paused) override;
  /// Cancels every scheduled reminder.
  void CleanNotification();

 private:
  services::NotificationScheduler* scheduler_;
};

}  // namespace vt
