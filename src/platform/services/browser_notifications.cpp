/*
 * Each reminder becomes a page timer, and the timers and shown notifications are kept on the
 * JavaScript Module object, not in the C++ object. A timer that fires takes itself off the list
 * and then shows its notification or drops it. Since that state is shared by the whole page,
 * cancelling or destroying one instance clears the reminders of every instance.
 */
#include "platform/services/browser_notifications.hpp"

#include "platform/base/log.hpp"

#include <emscripten.h>

EM_JS(int, vt_notifications_allowed, (), {
  return typeof Notification !== 'undefined' && Notification.permission === 'granted' ? 1 : 0;
});

// Both strings are copied into JavaScript before the timer starts, because the C++ pointers may be
// gone when it fires. A reminder that comes due while the page is visible is dropped, not
// postponed.
EM_JS(void, vt_schedule_notification, (double delayMs, const char* title, const char* text), {
  const reminders = Module.voltraneReminders || (Module.voltraneReminders = {timers: [], shown: []});
  const heading = UTF8ToString(title);
  const body = UTF8ToString(text);
  const timer = setTimeout(() => {
    reminders.timers = reminders.timers.filter((t) => t !== timer);
    if (!document.hidden || typeof Notification === 'undefined' || Notification.permission !== 'granted') return;
    reminders.shown.push(new Notification(heading, {body: body}));
  }, delayMs);
  reminders.timers.push(timer);
});

EM_JS(int, vt_pending_notifications, (), {
  return Module.voltraneReminders ? Module.voltraneReminders.timers.length : 0;
});

EM_JS(void, vt_cancel_notifications, (), {
  const reminders = Module.voltraneReminders;
  if (!reminders) return;
  reminders.timers.forEach(clearTimeout);
  reminders.shown.forEach((shown) => shown.close());
  reminders.timers = [];
  reminders.shown = [];
});

namespace vt::services {

BrowserNotifications::~BrowserNotifications() { cancelAll(); }

void BrowserNotifications::schedule(const Reminder& reminder) {
  static bool told = false;
  // Only the log line depends on this check. The timer is set anyway, as the permission is read
  // again when it fires.
  if (!told && !vt_notifications_allowed()) {
    told = true;
    log::info("notifications: the browser does not let this page notify; reminders are not shown");
  }
  vt_schedule_notification(reminder.delaySeconds * 1000.0, reminder.title.c_str(), reminder.text.c_str());
}

void BrowserNotifications::cancelAll() { vt_cancel_notifications(); }

std::size_t BrowserNotifications::pendingCount() const {
  return static_cast<std::size_t>(vt_pending_notifications());
}

}  // namespace vt::services
