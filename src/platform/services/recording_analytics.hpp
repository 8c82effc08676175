#pragma once
// The analytics service of tests: records what it is told and can be made to throw on every call.
#include "platform/services/analytics.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::services {

class RecordingAnalytics final : public AnalyticsService {
 public:
  /// One logged event.
  struct Event {
    std::string name;
    std::string parameter;
    double value = 0;
    bool operator==(const Event&) const = default;
  };

  /// Every call throws std::runtime_error while this is set (and records nothing).
  bool throwOnEveryCall = false;

  /// Events logged, in order.
  std::vector<Event> events;
  /// The collection switch as set last; nothing before the first call.
  std::optional<bool> collectionEnabled;
  /// The user id as set last.
  std::optional<std::string> userId;
  /// User properties by name.
  std::map<std::string, std::string> userProperties;
  /// Dependency checks started.
  int dependencyChecks = 0;

  /// Answers the pending dependency check; the test decides when, as a real service would.
  void FinishDependencyCheck(DependencyStatus status);

  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void LogEvent(std::string_view name, std::string_view parameterName, double value) override;

 private:
  void maybeThrow(std::string_view call) const;
  std::optional<std::promise<DependencyStatus>> pendingCheck_;
};

}  // namespace vt::services
