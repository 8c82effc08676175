#pragma once
// The device's unique identifier. On the desktop it is an install id: a random UUID-like string
// made once and kept in the data dir. It identifies the player, so it is never logged.
#include <filesystem>
#include <string>
#include <string_view>

namespace vt::services {

class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;
  /// The identifier; throws std::runtime_error when it cannot be read.
  virtual std::string UniqueIdentifier() = 0;
};

/// The desktop identity: `install_id` in the data dir, read, or made on first use.
class InstallIdFile final : public DeviceIdentity {
 public:
  /// The file's name inside the data dir.
  static constexpr std::string_view kFileName = "install_id";

  explicit InstallIdFile(std::filesystem::path dataDir);

  /// The stored id; a missing or empty file gets a new one. Throws when neither works.
  std::string UniqueIdentifier() override;

 private:
  std::filesystem::path file_;
  std::string cached_;
};

/// The identity of tests: a fixed id, optionally failing the first reads.
class FixedDeviceIdentity final : public DeviceIdentity {
 public:
  explicit FixedDeviceIdentity(std::string id, int failingReads = 0) : id_(std::move(id)), failingReads_(failingReads) {}

  /// Throws for the first `failingReads` calls, then returns the id.
  std::string UniqueIdentifier() override;
  /// Calls so far.
  int reads() const { return reads_; }

 private:
  std::string id_;
  int failingReads_;
  int reads_ = 0;
};

/// A new random id of the form xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx (lower-case hex).
std::string NewInstallId();

}  // namespace vt::services
