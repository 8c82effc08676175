#pragma once
// One game per save: a running game holds this lock on its data folder, so a second game (or a
// `prefs set`) cannot write over what the first one keeps in memory. The lock is the kernel's
// (flock on a file in the folder): it goes with the process, so a killed game never leaves one
// that blocks the next launch. A game that ends removes the file.
#include <filesystem>
#include <memory>
#include <string>

namespace vt {

class DataDirLock {
 public:
  /// The file the lock is taken on, inside the data folder.
  static constexpr const char* kFileName = "voltrane.lock";

  /// What trying to take the lock gave.
  struct Taken {
    /// The held lock; null when the folder is in use or the lock could not be taken.
    std::unique_ptr<DataDirLock> lock;
    /// Another game holds the folder.
    bool inUse = false;
    /// Why the lock could not be taken (in use, or the folder cannot hold the file), for the player.
    std::string reason;
  };

  /// Takes the lock on `dataDir`, creating the folder when absent. Never blocks.
  static Taken take(const std::filesystem::path& dataDir);
  /// The message a second game shows for the folder `dataDir`.
  static std::string inUseMessage(const std::filesystem::path& dataDir);

  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  DataDirLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
  int fd_;
  std::filesystem::path file_;
};

}  // namespace vt
