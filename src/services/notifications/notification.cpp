#include "services/notifications/notification.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "services/text/r3_strings.hpp"

#include <optional>

namespace vt {
namespace {

// The small icon's colour of every reminder.
constexpr glm::vec4 kIconColor{1.0f, 0.3f, 0.15f, 1.0f};
constexpr const char* kBellIcon = "appointment-soon";

}  // namespace

const NotificationConfig& NotificationConfig::Get(bool reset) {
  static std::optional<NotificationConfig> config;
  // Only forgotten here: read now, at launch, they would be in the language before the launch
  // chose the player's.
  if (reset) {
    config.reset();
    static const NotificationConfig kNone;
    return kNone;
  }
  if (!config) {
    namespace S = R3::strings;
    config = NotificationConfig{S::NoticeTitle, S::Notice01, S::Notice02, S::Notice03, S::Notice04};
  }
  return *config;
}

Notification::Notification(services::NotificationScheduler* scheduler) : Registered(Instance, this), scheduler_(scheduler) {
  // A new run: the texts are read from its language at the first trip away.
  NotificationConfig::Get(/*reset=*/true);
  CleanNotification();
}

void Notification::update() {
  // Unscaled time keeps the reminders on real seconds when the game's clock is slowed or stopped.
  if (scheduler_) scheduler_->pump(gameObject().scene().clock().unscaledDeltaTime());
}

void Notification::CleanNotification() {
  if (scheduler_) scheduler_->cancelAll();
}

void Notification::onApplicationPause(bool paused) {
  log::info("OnApplicationPause {}", paused ? "True" : "False");
  if (!paused) {
    CleanNotification();
    return;
  }
  const NotificationConfig& c = NotificationConfig::Get();
  // Delays are in seconds from the pause: 259200 is 3 days, 4500 is 75 minutes, 20000 is about 5.5
  // hours. The entries need not be in time order, as each is scheduled on its own.
  const struct {
    double seconds;
    const std::string& text;
  } schedule[] = {{259200, c.day3_text}, {604800, c.day7_text},  {4500, c.lift_full},   {86400, c.next_day_text},
                  {150000, c.day3_text}, {300000, c.day7_text},  {40000, c.lift_full}, {20000, c.next_day_text}};
  for (const auto& item : schedule) {
    log::info("reminder in {} s: {}", item.seconds, item.text);
    if (scheduler_) {
      scheduler_->schedule({.delaySeconds = item.seconds, .title = c.NoticeTitle, .text = item.text, .icon = kBellIcon,
                            .iconColor = kIconColor});
    }
  }
}

}  // namespace vt
