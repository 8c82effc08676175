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
    /// The open save, or null when it could not be used (or was only inspected).
    std::unique_ptr<SaveFile> file;
    /// Every readable key the file held (empty for a new file).
    StoreMap values;
    /// The file was read: `values` hold it, whether or not `file` is open.
    bool read = false;
    /// The file exists but is not a readable save (foreign, corrupt, unknown layout).
    bool damaged = false;
    /// Why it failed, for the log.
    std::string reason;
    /// Rows that could not be read, described for the log; they are not in `values`.
    std::vector<std::string> badRows;
    /// Schema objects the game did not create ("trigger NAME", ...).
    std::vector<std::string> foreignObjects;

    /// True when the file holds bad rows or objects of others, which repair() removes.
    bool needsRepair() const { return !badRows.empty() || !foreignObjects.empty(); }
  };

  /// Opens or creates the save at `path` for the game. Never throws; a failure is described in
  /// the result. A file that cannot be written fails here (see inspect()).
  static OpenResult open(const std::filesystem::path& path);

  /// Reads the save at `path` without creating, moving or changing anything; `file` stays null.
  static OpenResult inspect(const std::filesystem::path& path);

  /// Writes a copy of the file as it stands to `target`, which must not exist.
  /// Throws sqlite::SqliteError.
  void copyTo(const std::filesystem::path& target);

  /// Deletes the bad rows and drops the objects of others (what open() reported), in one
  /// transaction. Throws sqlite::SqliteError after rolling back.
  void repair();

  /// Writes the changes in one transaction, after wiping the table first when `clearAllFirst`.
  /// Throws sqlite::SqliteError after rolling back, so the file keeps its previous contents.
  void commit(bool clearAllFirst, const std::vector<StoreChange>& changes);

 private:
  explicit SaveFile(std::unique_ptr<sqlite::Database> db);
  /// Runs `body` inside one write transaction, rolled back when it throws.
  template <typename Body>
  void inTransaction(Body&& body);

  std::unique_ptr<sqlite::Database> db_;
  sqlite::Statement begin_;
  sqlite::Statement commit_;
  sqlite::Statement rollback_;
  sqlite::Statement upsert_;
  sqlite::Statement delete_;
  sqlite::Statement deleteAll_;
};

}  // namespace vt
