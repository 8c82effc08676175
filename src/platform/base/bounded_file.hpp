#pragma once
// Reading a whole file the game was handed (a script, a design table, the strings) with a cap:
// a path that names /dev/zero or a runaway file must stop with a message, not fill the memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace vt {

/// The most any input file may hold. The largest the game ships is well under a megabyte.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{16} << 20;

/// What reading a file gave.
struct BoundedFile {
  enum class Outcome { Read, CannotOpen, TooLarge, ReadFailed };
  Outcome outcome = Outcome::CannotOpen;
  /// The file's bytes when read; empty otherwise.
  std::string content;

  bool read() const { return outcome == Outcome::Read; }
  /// Why it was not read, for a message that names the file before it ("cannot be read",
  /// "is larger than 16 MiB"); empty when read.
  std::string reason(std::size_t limit = kMaxInputFileBytes) const;
};

/// The whole of `path`, read only while it stays within `limit` bytes; never throws. Works on
/// files that cannot tell their size (pipes, devices): it reads until the limit is passed.
BoundedFile readBoundedFile(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);

}  // namespace vt
