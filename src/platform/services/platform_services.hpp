#pragma once
// The outside services of the platform the game was built for: the desktop's (libnotify, the
// desktop's opener) or the browser's (its notifications, a new tab).
#include "platform/services/address_opener.hpp"
#include "platform/services/notifications.hpp"

#include <memory>
#include <string>

namespace vt::services {

/// Reminders for an absent player, sent as `appName`.
std::unique_ptr<NotificationScheduler> makeNotifications(const std::string& appName);
/// The way to a web address outside the game.
std::unique_ptr<AddressOpener> makeAddressOpener();

}  // namespace vt::services
