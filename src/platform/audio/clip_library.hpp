#pragma once
// Every sound of the game, by name. The build synthesises them into WAV files; the library reads
// those, and synthesises in-process any clip whose file is missing or unreadable.
#include "platform/audio/clip.hpp"

#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt::audio {

class ClipLibrary {
 public:
  /// Where the build writes the game's sound files.
  static std::filesystem::path builtInDirectory();

  /// Reads "<name>.wav" for each game clip from `directory`, synthesising what cannot be read, and
  /// logs what it did.
  static ClipLibrary load(const std::filesystem::path& directory = builtInDirectory());
  /// Every game clip synthesised in-process; no files are read.
  static ClipLibrary synthesiseAll();

  ClipLibrary(ClipLibrary&&) noexcept = default;
  ClipLibrary& operator=(ClipLibrary&&) noexcept = default;
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  /// The clip called `name`, or null when there is none. The pointer stays valid as long as the
  /// library lives, even when the library is moved.
  const Clip* find(std::string_view name) const;
  /// The names of the clips held: the effects, then the music.
  std::vector<std::string_view> names() const;
  /// Number of clips held.
  std::size_t size() const { return clips_.size(); }
  /// How many clips were synthesised in-process rather than read from a file.
  std::size_t synthesisedCount() const { return synthesised_.size(); }

 private:
  friend class PendingClipLibrary;
  ClipLibrary() = default;
  static ClipLibrary loadWithoutLogging(const std::filesystem::path& directory);
  void logReport() const;

  // Held by pointer so that the addresses handed out survive moves of the library.
  std::vector<std::unique_ptr<Clip>> clips_;
  std::filesystem::path directory_;
  std::vector<std::string> synthesised_;
  std::string firstProblem_;
};

/// A library loading on a worker thread, so start-up can go on meanwhile. The log is written by
/// take(), on the caller's thread.
class PendingClipLibrary {
 public:
  /// Starts loading from `directory` at once.
  explicit PendingClipLibrary(std::filesystem::path directory = ClipLibrary::builtInDirectory());
  /// True once take() will not wait.
  bool ready() const;
  /// Waits for the library, logs what the load found and hands the library over (once only).
  ClipLibrary take();

 private:
  std::future<ClipLibrary> future_;
};

}  // namespace vt::audio
