/*
 * Reminders wait in a list, each with a due time on a clock that only pump() moves, and pump()
 * sends those that have come due through libnotify. Sent notifications are held until cancelAll()
 * or the destructor closes them and drops their references. Once connecting or showing has failed,
 * later reminders still wait and come due but are not sent.
 */
#include "platform/services/desktop_notifications.hpp"

#include "platform/base/log.hpp"

#include <libnotify/notify.h>

#include <algorithm>

namespace vt::services {

struct DesktopNotifications::State {
  struct Waiting {
    double dueAt;
    Reminder reminder;
  };
  std::string appName;
  double now = 0;
  std::vector<Waiting> waiting;
  std::vector<NotifyNotification*> shown;
  bool started = false;
  bool unavailable = false;

  // Reaching the service waits until a reminder is due: most runs never need it.
  bool ready() {
    // The connection is tried once; later calls repeat the first answer, so the warning is logged
    // once.
    if (started) return !unavailable;
    started = true;
    if (!notify_init(appName.c_str())) {
      unavailable = true;
      log::warn("notifications: the desktop has no notification service; reminders are not shown");
    }
    return !unavailable;
  }

  void send(const Reminder& r) {
    if (!ready()) return;
    NotifyNotification* n = notify_notification_new(r.title.c_str(), r.text.c_str(), r.icon.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
      if (!unavailable) log::warn("notifications: a reminder could not be shown: {}", error ? error->message : "no reason given");
      unavailable = true;
      if (error) g_error_free(error);
      g_object_unref(n);
      return;
    }
    // The reference is kept, because withdraw() needs the object to close the notification later.
    shown.push_back(n);
  }

  void withdraw() {
    for (NotifyNotification* n : shown) {
      notify_notification_close(n, nullptr);
      g_object_unref(n);
    }
    shown.clear();
  }
};

DesktopNotifications::DesktopNotifications(std::string appName) : state_(std::make_unique<State>()) {
  state_->appName = std::move(appName);
}

DesktopNotifications::~DesktopNotifications() {
  // Closing notifications needs the libnotify connection, so this comes before notify_uninit().
  state_->withdraw();
  if (state_->started && !state_->unavailable) notify_uninit();
}

void DesktopNotifications::schedule(const Reminder& reminder) {
  // With the clock at 40 and a delay of 60 the reminder is due at 100, and the first pump() to
  // reach 100 sends it.
  state_->waiting.push_back({state_->now + reminder.delaySeconds, reminder});
}

void DesktopNotifications::cancelAll() {
  state_->waiting.clear();
  state_->withdraw();
}

void DesktopNotifications::pump(double realSeconds) {
  State& s = *state_;
  s.now += realSeconds;
  std::vector<State::Waiting> due;
  // Due reminders leave the waiting list before any is sent, so pendingCount() no longer includes
  // them even when sending fails.
  std::erase_if(s.waiting, [&](const State::Waiting& w) {
    if (w.dueAt > s.now) return false;
    due.push_back(w);
    return true;
  });
  for (const auto& w : due) s.send(w.reminder);
}

std::size_t DesktopNotifications::pendingCount() const { return state_->waiting.size(); }

}  // namespace vt::services
