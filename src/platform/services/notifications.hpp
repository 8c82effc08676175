#pragma once
// Local notifications: reminders scheduled after a delay, all cancelled at once. The desktop
// sends each through the desktop's notification service when it comes due while the game is
// still away; a test records them.
#include <glm/vec4.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace vt::services {

struct Reminder {
  /// Seconds from now.
  double delaySeconds = 0;
  std::string title;
  std::string text;
  /// The small icon and its colour.
  std::string icon;
  glm::vec4 iconColor{1.f};
};

class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  virtual void schedule(const Reminder& reminder) = 0;
  /// Cancels every scheduled reminder and withdraws those shown.
  virtual void cancelAll() = 0;
  /// Moves time on by `realSeconds`; a reminder that comes due is sent.
  virtual void pump(double realSeconds) = 0;
  /// Reminders waiting to come due.
  virtual std::size_t pendingCount() const = 0;
};

/// Keeps what it is asked, for tests.
class RecordingNotifications final : public NotificationScheduler {
 public:
  void schedule(const Reminder& reminder) override { pending.push_back(reminder); }
  void cancelAll() override {
    pending.clear();
    ++cancels;
  }
  void pump(double /*realSeconds*/) override {}
  std::size_t pendingCount() const override { return pending.size(); }

  std::vector<Reminder> pending;
  int cancels = 0;
};

}  // namespace vt::services
