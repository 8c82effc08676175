/*
 * Events are appended to one file, which is opened anew for each event. The dependency check
 * prepares the ground on a worker: it makes the folder and tries to open the file. LogEvent() does
 * not make the folder, so where it is absent the check has to finish first. The user id and
 * properties stay in memory and are not part of the written lines.
 */
#include "platform/services/file_analytics.hpp"

#include "platform/base/background.hpp"
#include "platform/base/log.hpp"
#include "platform/services/json_text.hpp"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace vt::services {
namespace {

// Append mode creates a missing file and leaves existing content alone, so the trial costs no
// logged events.
bool CanAppend(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

}  // namespace

std::string AnalyticsEventLine(std::string_view name, std::string_view parameterName, double value) {
  // Doubled braces are fmt's way to write a literal brace. The names get no quotes here because
  // JsonString() adds them.
  return fmt::format("{{\"event\": {}, \"param\": {}, \"value\": {}}}", JsonString(name), JsonString(parameterName),
                     JsonNumber(value));
}

FileAnalytics::FileAnalytics(FileAnalyticsDef def)
    : dataDir_(std::move(def.dataDir)), file_(dataDir_ / std::string(kFileName)) {}

std::future<DependencyStatus> FileAnalytics::CheckAndFixDependenciesAsync() {
  // The worker gets copies of the paths only: it shares nothing with the game thread.
  return startBackground([dir = dataDir_, file = file_] {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return DependencyStatus::UnavailableMissing;
    return CanAppend(file) ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
  });
}

void FileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties_.insert_or_assign(std::string(name), std::string(value));
}

std::string FileAnalytics::userProperty(std::string_view name) const {
  const auto found = userProperties_.find(name);
  return found == userProperties_.end() ? std::string() : found->second;
}

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
  if (!collectionEnabled_) return;
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (out) out << AnalyticsEventLine(name, parameterName, value) << '\n';
  // Flushing now makes a failed write, such as on a full disk, show in the stream state tested
  // next.
  out.flush();
  if (out) {
    // A success arms the warning again: two failures, a success and another failure log two
    // warnings.
    failureReported_ = false;
    return;
  }
  if (!failureReported_) {
    log::warn("analytics: cannot write {}; events are dropped until it can be written", file_.string());
    failureReported_ = true;
  }
}

}  // namespace vt::services
