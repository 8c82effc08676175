#pragma once
// Reads model files once the game is up, to find a broken one, and keeps none of them: the
// models a frame draws are read when it draws them, and the rest would only hold memory until a
// window shows them.
#include <atomic>
#include <exception>
#include <future>
#include <string>
#include <vector>

namespace vt::render {

class ModelLibrary;

class ModelCheck {
 public:
  /// Checks the files `library` holds for `names` (a name given twice is read once).
  ModelCheck(const ModelLibrary& library, const std::vector<std::string>& names);
  /// A check still running stops after the file it is reading.
  ~ModelCheck();
  ModelCheck(const ModelCheck&) = delete;
  ModelCheck& operator=(const ModelCheck&) = delete;

  /// Moves the check on and says whether every file has been read and found sound. Where there
  /// are worker threads the first call starts one that reads them all; elsewhere each call
  /// reads one file, so no frame holds more than one. Throws the ModelError of the first broken
  /// file in the order of the names.
  bool advance();

 private:
  void readFrom(std::size_t first, std::size_t count);

  std::vector<std::string> paths_;
  std::size_t nextPath_ = 0;
  std::future<void> worker_;
  // Kept, so every later call says the same.
  std::exception_ptr failure_;
  std::atomic<bool> stopping_{false};
};

}  // namespace vt::render
