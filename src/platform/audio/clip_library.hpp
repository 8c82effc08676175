#pragma once
// Clips by name, read from Ogg Vorbis or WAV files; any clip whose file is missing or unreadable is
// synthesised in-process by the catalogue the caller hands in.
#include "platform/audio/clip.hpp"
#include "platform/audio/clip_catalogue.hpp"

#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt::audio {

/// How a library holds the clips it finds as Ogg Vorbis.
enum class OggClips {
  /// Left in their files, to be streamed or decoded when played: the game's way.
  Encoded,
  /// Decoded into samples at load, for whoever looks at the sound itself.
  Decoded,
};

class ClipLibrary {
 public:
  /// Reads "<name>.ogg", else "<name>.wav", for each clip of `catalogue` from `directory` (none
  /// when empty), synthesising what cannot be read, and logs what it did.
  static ClipLibrary load(const ClipCatalogue& catalogue, const std::filesystem::path& directory,
                          OggClips ogg = OggClips::Encoded);
  /// Every clip of `catalogue` synthesised in-process; no files are read.
  static ClipLibrary synthesiseAll(const ClipCatalogue& catalogue);

  ClipLibrary(ClipLibrary&&) noexcept = default;
  ClipLibrary& operator=(ClipLibrary&&) noexcept = default;
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  /// The clip called `name`, or null when there is none. The pointer stays valid as long as the
  /// library lives, even when the library is moved.
  const Clip* find(std::string_view name) const;
  /// The names of the clips held, in the catalogue's order (late arrivals last).
  std::vector<std::string_view> names() const;
  /// Number of clips held.
  std::size_t size() const { return clips_.size(); }
  /// How many clips were synthesised in-process rather than read from a file.
  std::size_t synthesisedCount() const { return synthesised_.size(); }
  /// True while the late clip `name` has no file yet.
  bool awaits(std::string_view name) const;
  /// Reads the awaited clips whose files are there now; how many it read. Earlier pointers stay valid.
  std::size_t collectArrived();

 private:
  friend class PendingClipLibrary;
  ClipLibrary() = default;
  static ClipLibrary loadWithoutLogging(const ClipCatalogue& catalogue, const std::filesystem::path& directory,
                                        OggClips ogg);
  void logReport() const;

  // Held by pointer so that the addresses handed out survive moves of the library.
  std::vector<std::unique_ptr<Clip>> clips_;
  std::filesystem::path directory_;
  std::vector<std::string> synthesised_;
  // Names neither read nor made: the library goes without them.
  std::vector<std::string> unmade_;
  // Late clips not read yet.
  std::vector<std::string> awaited_;
  std::string firstProblem_;
};

/// A library loading on a worker thread, so start-up can go on meanwhile. The log is written by
/// take(), on the caller's thread.
class PendingClipLibrary {
 public:
  /// Starts loading the clips of `catalogue` from `directory` at once.
  PendingClipLibrary(ClipCatalogue catalogue, std::filesystem::path directory);
  /// True once take() will not wait.
  bool ready() const;
  /// Waits for the library, logs what the load found and hands the library over (once only).
  ClipLibrary take();

 private:
  std::future<ClipLibrary> future_;
};

}  // namespace vt::audio
