#pragma once
// The save on disk: one SQLite file in WAL mode holding a single table of typed values.
#include "platform/store/sqlite_db.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vt {

/// A stored value: the game keeps only 32-bit integers and strings.
using StoreValue = std::variant<int, std::string>;

/// Every key with its value, ordered by key; `std::less<>` lets callers look up by string_view.
using StoreMap = std::map<std::string, StoreValue, std::less<>>;

/// One change to write: the key and its new value, or a null value for a deletion.
struct StoreChange {
  std::string_view key;
  const StoreValue* value = nullptr;
};

class SaveFile {
 public:
  /// Written into the file header so a foreign SQLite file is never mistaken for a save ("VTRN").
  static constexpr int kApplicationId = 0x5654524E;
  /// Layout version of the table; bump it with a migration when the columns change.
  static constexpr int kFormatVersion = 1;

  /// What opening a file gave: the open file and its contents, or why it failed.
  struct OpenResult {
    /// The open save, or null when it could not be used.
    std::unique_ptr<SaveFile> file;
    /// Everything the file held (empty for a new file).
    StoreMap values;
    /// The file exists but is not a readable save (foreign, corrupt, unknown layout).
    bool damaged = false;
    /// Why it failed, for the log.
    std::string reason;
  };

  /// Opens or creates the save at `path`. Never throws; a failure is described in the result.
  static OpenResult open(const std::filesystem::path& path);

  /// Writes the changes in one transaction, after wiping the table first when `clearAllFirst`.
  /// Throws sqlite::SqliteError after rolling back, so the file keeps its previous contents.
  void commit(bool clearAllFirst, const std::vector<StoreChange>& changes);

 private:
  explicit SaveFile(std::unique_ptr<sqlite::Database> db);

  std::unique_ptr<sqlite::Database> db_;
  sqlite::Statement begin_;
  sqlite::Statement commit_;
  sqlite::Statement rollback_;
  sqlite::Statement upsert_;
  sqlite::Statement delete_;
  sqlite::Statement deleteAll_;
};

}  // namespace vt
