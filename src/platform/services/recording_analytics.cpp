/*
 * Each recorded call passes maybeThrow before it touches any state, so a call made to fail leaves
 * the records as they were. A dependency check spans two calls that share one promise: the first
 * hands out its future, and FinishDependencyCheck fulfils it.
 */
#include "platform/services/recording_analytics.hpp"

namespace vt::services {

void RecordingAnalytics::maybeThrow(std::string_view call) const {
  if (throwOnEveryCall) throw std::runtime_error("analytics test double told to throw in " + std::string(call));
}

std::future<DependencyStatus> RecordingAnalytics::CheckAndFixDependenciesAsync() {
  maybeThrow("CheckAndFixDependenciesAsync");
  ++dependencyChecks;
  // Starting a second check while one is pending destroys the first promise, and its future then
  // reports broken_promise.
  pendingCheck_.emplace();
  return pendingCheck_->get_future();
}

void RecordingAnalytics::FinishDependencyCheck(DependencyStatus status) {
  if (!pendingCheck_) throw std::logic_error("no dependency check is pending");
  pendingCheck_->set_value(status);
  // Emptied so a second answer meets the logic_error above.
  pendingCheck_.reset();
}

void RecordingAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  maybeThrow("SetAnalyticsCollectionEnabled");
  collectionEnabled = enabled;
}

void RecordingAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  maybeThrow("SetUserProperty");
  userProperties.insert_or_assign(std::string(name), std::string(value));
}

void RecordingAnalytics::SetUserId(std::string_view id) {
  maybeThrow("SetUserId");
  userId = std::string(id);
}

void RecordingAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
  maybeThrow("LogEvent");
  events.push_back({std::string(name), std::string(parameterName), value});
}

}  // namespace vt::services
