#include "platform/store/data_dir_lock.hpp"

#include "platform/base/build_target.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace vt {

DataDirLock::Taken DataDirLock::take(const std::filesystem::path& dataDir) {
  Taken taken;
  // A page has its storage to itself; its file system knows no locks between processes.
  if constexpr (kInBrowser) {
    taken.lock.reset(new DataDirLock(-1, {}));
    return taken;
  }
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  const std::filesystem::path file = dataDir / kFileName;
  // The holder removes the file as it lets go; a lock won on a file removed meanwhile holds
  // nothing, so it is taken again on the file the name now gives.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      // A folder that cannot even hold the lock file cannot hold a save being written either:
      // the store finds that out itself and plays on in memory.
      taken.lock.reset(new DataDirLock(-1, {}));
      taken.reason = file.string() + ": " + std::strerror(errno);
      return taken;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int why = errno;
      ::close(fd);
      taken.inUse = why == EWOULDBLOCK;
      taken.reason = taken.inUse ? inUseMessage(dataDir) : file.string() + ": " + std::strerror(why);
      if (!taken.inUse) taken.lock.reset(new DataDirLock(-1, {}));
      return taken;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      taken.lock.reset(new DataDirLock(fd, file));
      return taken;
    }
    ::close(fd);
  }
  taken.inUse = true;
  taken.reason = inUseMessage(dataDir);
  return taken;
}

std::string DataDirLock::inUseMessage(const std::filesystem::path& dataDir) {
  return "Another Voltrane is already playing from " + dataDir.string() + "; close it first.";
}

DataDirLock::~DataDirLock() {
  if (fd_ < 0) return;
  // Removed while still held, so no other game can win the lock on the file as it goes.
  ::unlink(file_.c_str());
  ::close(fd_);
}

}  // namespace vt
