#pragma once
// Prepares the analytics service at launch and is the one way the game logs an event.
#include "core/registered.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/device_identity.hpp"
#include "services/analytics/analytics_events.hpp"

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

struct AnalyticsManagerDef {
  /// Where events go; without one, events are skipped.
  services::AnalyticsService* service = nullptr;
  /// Where the user id comes from.
  services::DeviceIdentity* device = nullptr;
};

class AnalyticsManager : public Registered<AnalyticsManager> {
 public:
  /// The one analytics manager, registered when it is created and cleared when it goes.
  static inline AnalyticsManager* Instance = nullptr;

  /// The service events go to; must outlive the manager.
  services::AnalyticsService* service = nullptr;
  /// The device identity; must outlive the manager.
  services::DeviceIdentity* device = nullptr;

  explicit AnalyticsManager(const AnalyticsManagerDef& def = {});
  /// Starts the service's dependency check; the game does not wait for it.
  void start() override;
  /// Runs the completion step on the frame the check's answer is there.
  void update() override;

  /// Switches collection on, sets the sign-up user property and the user id.
  void InitializeAnalytics();
  /// The device's unique identifier, read a second time when the first read fails; empty when
  /// both fail.
  std::string GetDeviceID();

  /// True once InitializeAnalytics has run to its end.
  bool initialized() const { return initialized_; }

 private:
  void onDependenciesChecked(services::DependencyStatus status);

  std::optional<std::future<services::DependencyStatus>> pendingCheck_;
  bool initialized_ = false;
};

/// Logs event `name` with parameter `param` and the value 1. A throwing service is caught and a
/// failure note logged: the caller's own work stands. Skipped while there is no analytics manager.
void LogAnalyticsEvent(std::string_view name, std::string_view param);
/// Logs one event of the table in analytics_events.hpp, the same way.
void LogAnalyticsEvent(const analytics::Event& event);

}  // namespace vt
