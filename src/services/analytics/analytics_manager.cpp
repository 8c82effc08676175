/*
 * Brings the analytics service up without holding the game, and passes events to it. start() asks
 * for the dependency check and stores its future, update() polls that future once a frame, and an
 * Available answer leads to InitializeAnalytics. Events take a separate path through Instance and
 * do not wait for that sequence. Exceptions from the service become log warnings.
 */
#include "services/analytics/analytics_manager.hpp"

#include "platform/base/log.hpp"

#include <chrono>
#include <exception>

namespace vt {
namespace {

// The note written when a service call throws; `what` is the service's own reason.
void NoteFailure(std::string_view call, std::string_view what) {
  log::warn("analytics: {} failed: {}", call, what);
}

}  // namespace

AnalyticsManager::AnalyticsManager(const AnalyticsManagerDef& def)
    : Registered(Instance, this), service(def.service), device(def.device) {}

void AnalyticsManager::start() {
  // With no service pendingCheck_ stays empty, so update() returns at its first line from then on.
  if (!service) {
    log::error("analytics: no analytics service; events are not reported");
    return;
  }
  try {
    pendingCheck_ = service->CheckAndFixDependenciesAsync();
  } catch (const std::exception& e) {
    NoteFailure("dependency check", e.what());
  }
}

void AnalyticsManager::update() {
  if (!pendingCheck_) return;
  // Calling wait_for on a future without shared state is undefined, so such a future is dropped
  // first.
  if (!pendingCheck_->valid()) {
    pendingCheck_.reset();
    return;
  }
  // A wait of zero seconds only asks for the state and does not block the frame.
  if (pendingCheck_->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Moved out and cleared before get(), which may be called only once and rethrows a failure of
  // the check; either way the next frame finds nothing pending.
  std::future<services::DependencyStatus> check = std::move(*pendingCheck_);
  pendingCheck_.reset();
  try {
    onDependenciesChecked(check.get());
  } catch (const std::exception& e) {
    NoteFailure("dependency check", e.what());
  }
}

void AnalyticsManager::onDependenciesChecked(services::DependencyStatus status) {
  if (status == services::DependencyStatus::Available) {
    InitializeAnalytics();
    return;
  }
  log::error("analytics: could not resolve all dependencies: {}", services::DependencyStatusName(status));
}

void AnalyticsManager::InitializeAnalytics() {
  if (!service) return;
  try {
    service->SetAnalyticsCollectionEnabled(true);
    service->SetUserProperty(services::kUserPropertySignUpMethod, "Google");
    service->SetUserId(GetDeviceID());
    // Set last, so a call above that throws skips it.
    initialized_ = true;
  } catch (const std::exception& e) {
    NoteFailure("initialisation", e.what());
  }
}

std::string AnalyticsManager::GetDeviceID() {
  if (!device) return {};
  // An empty id counts as a failed read just as an exception does; an exception on the first
  // attempt passes silently because a second one follows.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    try {
      std::string id = device->UniqueIdentifier();
      if (!id.empty()) return id;
    } catch (const std::exception& e) {
      if (attempt == 2) log::warn("analytics: cannot read the device id: {}", e.what());
    }
  }
  return {};
}

void LogAnalyticsEvent(std::string_view name, std::string_view param) {
  AnalyticsManager* manager = AnalyticsManager::Instance;
  if (!manager || !manager->service) return;
  try {
    manager->service->LogEvent(name, param, analytics::kEventValue);
  } catch (const std::exception& e) {
    NoteFailure(fmt::format("event {}", name), e.what());
  } catch (...) {
    // Reached for thrown values not derived from std::exception, which carry no text to log.
    NoteFailure(fmt::format("event {}", name), "unknown error");
  }
}

void LogAnalyticsEvent(const analytics::Event& event) { LogAnalyticsEvent(event.name, event.param); }

}  // namespace vt
