#pragma once
// Moving a save that cannot be read out of the way, keeping it for a look later.
#include <ctime>
#include <filesystem>
#include <optional>

namespace vt {

/// Where a damaged `file` goes: `<name>.damaged-YYYYmmdd-HHMMSS` in local time of `when`, with
/// `-2`, `-3`, ... appended while that name is taken.
std::filesystem::path damagedPathFor(const std::filesystem::path& file, std::time_t when);

/// Renames `file` (and its SQLite `-wal` and `-shm` companions, which would otherwise be replayed
/// into the fresh save) to damagedPathFor(file, when). Returns the new path, or nothing when the
/// main file could not be moved.
std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file, std::time_t when);

}  // namespace vt
