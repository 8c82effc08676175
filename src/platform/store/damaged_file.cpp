/*
 * Sets an unreadable save aside under a free, time-stamped name. moveDamagedAside asks
 * damagedPathFor for that name, renames the main file, and only then deals with the SQLite
 * companions, so a failed first rename leaves the whole set in place.
 */
#include "platform/store/damaged_file.hpp"

#include "platform/base/log.hpp"

#include <fmt/format.h>

#include <array>
#include <string>
#include <system_error>

namespace vt {
namespace {

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

}  // namespace

std::filesystem::path damagedPathFor(const std::filesystem::path& file, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);

  const std::filesystem::path base = withSuffix(file, fmt::format(".damaged-{}", stamp.data()));
  std::filesystem::path candidate = base;
  std::error_code ignored;
  // Each try extends base, not the last candidate, so taken names lead to -2 and then -3, not
  // -2-3. An error from exists() reads as "not taken" and ends the search.
  for (int counter = 2; std::filesystem::exists(candidate, ignored); ++counter) {
    candidate = withSuffix(base, fmt::format("-{}", counter));
  }
  return candidate;
}

std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file, std::time_t when) {
  const std::filesystem::path target = damagedPathFor(file, when);
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) {
    log::error("store: cannot move {} to {}: {}", file.string(), target.string(), error.message());
    return std::nullopt;
  }
  for (std::string_view companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = withSuffix(file, companion);
    if (!std::filesystem::exists(from, error)) continue;
    // Named after the target, since SQLite looks for a log under its database's own name plus the
    // suffix.
    std::filesystem::rename(from, withSuffix(target, companion), error);
    // A stale -wal left beside the fresh save would be replayed into it, so delete it instead.
    if (error) std::filesystem::remove(from, error);
  }
  return target;
}

}  // namespace vt
