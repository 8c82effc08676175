#pragma once
// The desktop analytics service: one JSON object a line in `analytics.jsonl` of the data dir,
//   {"event": "start7", "param": "levelstart", "value": 1}
// A file that cannot be written is logged (once until it works again) and never throws.
#include "platform/services/analytics.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace vt::services {

struct FileAnalyticsDef {
  /// Folder of the events file; created when absent.
  std::filesystem::path dataDir;
};

class FileAnalytics final : public AnalyticsService {
 public:
  /// The events file's name inside the data dir.
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit FileAnalytics(FileAnalyticsDef def);

  /// Makes sure, on a worker thread, that the data dir exists and the file can be appended to.
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override { userId_ = id; }
  /// Appends the event's line; dropped while collection is off.
  void LogEvent(std::string_view name, std::string_view parameterName, double value) override;

  /// The events file.
  const std::filesystem::path& file() const { return file_; }
  /// Collection is on (it is until switched off).
  bool collectionEnabled() const { return collectionEnabled_; }
  /// The user id set last; empty before.
  const std::string& userId() const { return userId_; }
  /// The user property `name`; empty when unset.
  std::string userProperty(std::string_view name) const;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path file_;
  bool collectionEnabled_ = true;
  std::string userId_;
  std::map<std::string, std::string, std::less<>> userProperties_;
  // The last write failed and was reported; the next failure stays quiet.
  bool failureReported_ = false;
};

/// The line written for one event, without its line end.
std::string AnalyticsEventLine(std::string_view name, std::string_view parameterName, double value);

}  // namespace vt::services
