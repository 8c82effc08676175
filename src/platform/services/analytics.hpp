#pragma once
// The analytics service the game reports its events to.
//
// Events are logged from the game thread. The dependency check runs on its own and answers
// through the returned future; whoever waits for it decides on which thread the answer is used.
#include <future>
#include <string_view>

namespace vt::services {

/// The answer of the dependency check; only Available means the service can be used.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

/// The status's name, e.g. "Available" or "UnavailablePermission".
std::string_view DependencyStatusName(DependencyStatus status);

/// The predefined user property naming how the player signed up.
inline constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// Starts checking (and repairing where it can) what the service needs; the future yields the
  /// outcome once known.
  virtual std::future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  /// Turns event collection on or off.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// Sets one user property.
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  /// Sets the id that the events of this user are filed under.
  virtual void SetUserId(std::string_view id) = 0;
  /// Logs one event with one numeric parameter. May throw; the game's callers guard it.
  virtual void LogEvent(std::string_view name, std::string_view parameterName, double value) = 0;
};

}  // namespace vt::services
