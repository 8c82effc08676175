#include "platform/services/desktop_notifications.hpp"

#include "platform/base/late_library.hpp"
#include "platform/base/log.hpp"

#include <libnotify/notify.h>

#include <algorithm>
#include <optional>

namespace vt::services {
namespace {

// libnotify's calls, opened with the first reminder due rather than with the program: it brings
// GIO and the picture loader with it, which no run needs before then (and most never).
struct NotifyLibrary {
  decltype(&notify_init) init;
  decltype(&notify_uninit) uninit;
  decltype(&notify_notification_new) notificationNew;
  decltype(&notify_notification_show) show;
  decltype(&notify_notification_close) close;
  decltype(&g_error_free) errorFree;
  decltype(&g_object_unref) objectUnref;
};

// Null, with the reason in `why`, when the library or one of its calls is missing.
std::optional<NotifyLibrary> openNotifyLibrary(std::string& why) {
  LateLibrary library("libnotify.so.4");
  NotifyLibrary calls{};
  library.find(calls.init, "notify_init");
  library.find(calls.uninit, "notify_uninit");
  library.find(calls.notificationNew, "notify_notification_new");
  library.find(calls.show, "notify_notification_show");
  library.find(calls.close, "notify_notification_close");
  library.find(calls.errorFree, "g_error_free");
  library.find(calls.objectUnref, "g_object_unref");
  why = library.problem();
  if (!why.empty()) return std::nullopt;
  return calls;
}

}  // namespace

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
  std::optional<NotifyLibrary> notify;

  // Reaching the service waits until a reminder is due: most runs never need it.
  bool ready() {
    if (started) return !unavailable;
    started = true;
    std::string why;
    notify = openNotifyLibrary(why);
    if (!notify) {
      unavailable = true;
      log::warn("notifications: no libnotify ({}); reminders are not shown", why);
    } else if (!notify->init(appName.c_str())) {
      unavailable = true;
      log::warn("notifications: the desktop has no notification service; reminders are not shown");
    }
    return !unavailable;
  }

  void send(const Reminder& r) {
    if (!ready()) return;
    NotifyNotification* n = notify->notificationNew(r.title.c_str(), r.text.c_str(), r.icon.c_str());
    GError* error = nullptr;
    if (!notify->show(n, &error)) {
      if (!unavailable) log::warn("notifications: a reminder could not be shown: {}", error ? error->message : "no reason given");
      unavailable = true;
      if (error) notify->errorFree(error);
      notify->objectUnref(n);
      return;
    }
    shown.push_back(n);
  }

  void withdraw() {
    for (NotifyNotification* n : shown) {
      notify->close(n, nullptr);
      notify->objectUnref(n);
    }
    shown.clear();
  }
};

DesktopNotifications::DesktopNotifications(std::string appName) : state_(std::make_unique<State>()) {
  state_->appName = std::move(appName);
}

DesktopNotifications::~DesktopNotifications() {
  state_->withdraw();
  if (state_->started && !state_->unavailable) state_->notify->uninit();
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
