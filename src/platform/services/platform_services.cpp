/*
 * Chooses at compile time which reminder scheduler and address opener the game gets: the browser's
 * under Emscripten, the desktop's elsewhere. Callers own the returned object and see only its
 * interface. Both branches have to define the same two functions, or one of the builds will not
 * link.
 */
#include "platform/services/platform_services.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/services/browser_address_opener.hpp"
#include "platform/services/browser_notifications.hpp"
#else
#include "platform/services/desktop_address_opener.hpp"
#include "platform/services/desktop_notifications.hpp"
#endif

namespace vt::services {

#ifdef __EMSCRIPTEN__
std::unique_ptr<NotificationScheduler> makeNotifications(const std::string& /*appName*/) {
  return std::make_unique<BrowserNotifications>();
}
std::unique_ptr<AddressOpener> makeAddressOpener() { return std::make_unique<BrowserAddressOpener>(); }
#else
std::unique_ptr<NotificationScheduler> makeNotifications(const std::string& appName) {
  return std::make_unique<DesktopNotifications>(appName);
}
std::unique_ptr<AddressOpener> makeAddressOpener() { return std::make_unique<DesktopAddressOpener>(); }
#endif

}  // namespace vt::services
