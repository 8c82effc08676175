#include "platform/store/save_file.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace vt {
namespace {

using sqlite::Database;
using sqlite::SqliteError;

constexpr std::string_view kColumns = "key,is_int,int_value,string_value";

// Ours to raise: the file opened as SQLite but is not a save we can read.
[[noreturn]] void notASave(const std::string& why) { throw SqliteError(SQLITE_NOTADB, why); }

void checkIntegrity(Database& db) {
  // quick_check is the first read of the file, so random bytes fail right here with NOTADB.
  std::string verdict = db.queryText("PRAGMA quick_check(1)");
  if (verdict == "ok") return;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log entry, one line
  notASave(fmt::format("integrity check failed: {}", verdict));
}

// True for a brand-new (or zero-length) file that still needs its table.
bool checkLayout(Database& db) {
  const long long applicationId = db.queryInt("PRAGMA application_id");
  const long long version = db.queryInt("PRAGMA user_version");
  const long long objects = db.queryInt("SELECT count(*) FROM sqlite_master");
  if (applicationId == 0 && version == 0 && objects == 0) return true;
  if (applicationId != SaveFile::kApplicationId) {
    notASave(fmt::format("not a voltrane save (application id {:#x}, {} schema objects)", applicationId, objects));
  }
  if (version != SaveFile::kFormatVersion) notASave(fmt::format("unknown save format version {}", version));
  const std::string columns = db.queryText(
      "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('entries') ORDER BY cid)");
  if (columns != kColumns) notASave(fmt::format("unexpected columns of table entries: '{}'", columns));
  return false;
}

void createLayout(Database& db) {
  db.exec(fmt::format(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE entries ("
      "  key TEXT PRIMARY KEY NOT NULL,"
      "  is_int INTEGER NOT NULL CHECK (is_int IN (0, 1)),"
      "  int_value INTEGER NOT NULL DEFAULT 0,"
      "  string_value TEXT NOT NULL DEFAULT ''"
      ") WITHOUT ROWID;"
      "PRAGMA application_id = {};"
      "PRAGMA user_version = {};"
      "COMMIT;",
      SaveFile::kApplicationId, SaveFile::kFormatVersion));
}

StoreMap load(Database& db) {
  StoreMap values;
  auto rows = db.prepare("SELECT key, is_int, int_value, string_value FROM entries");
  while (rows.step()) {
    const std::string key = rows.columnText(0);
    const long long isInt = rows.columnInt(1);
    const long long number = rows.columnInt(2);
    const bool wellTyped = rows.columnType(0) == SQLITE_TEXT && rows.columnType(1) == SQLITE_INTEGER &&
                           rows.columnType(2) == SQLITE_INTEGER && rows.columnType(3) == SQLITE_TEXT;
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!wellTyped || !fits || (isInt != 0 && isInt != 1)) notASave(fmt::format("malformed row for key '{}'", key));
    if (isInt) {
      values.emplace(key, static_cast<int>(number));
    } else {
      values.emplace(key, rows.columnText(3));
    }
  }
  return values;
}

}  // namespace

SaveFile::OpenResult SaveFile::open(const std::filesystem::path& path) {
  OpenResult result;
  try {
    auto db = std::make_unique<Database>(path);
    // Short, so a save held by another process costs a frame or two, not a freeze.
    db->setBusyTimeout(100);
    checkIntegrity(*db);
    const bool fresh = checkLayout(*db);
    // WAL with synchronous=NORMAL never corrupts the file and keeps every committed transaction
    // across an application crash; only a power cut can cost the last commits.
    db->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    if (fresh) createLayout(*db);
    result.values = load(*db);
    result.file.reset(new SaveFile(std::move(db)));
  } catch (const SqliteError& error) {
    result.values.clear();
    result.file.reset();
    result.damaged = error.meansDamaged();
    result.reason = error.what();
  }
  return result;
}

SaveFile::SaveFile(std::unique_ptr<Database> db)
    : db_(std::move(db)),
      begin_(db_->prepare("BEGIN IMMEDIATE")),
      commit_(db_->prepare("COMMIT")),
      rollback_(db_->prepare("ROLLBACK")),
      upsert_(db_->prepare(
          "INSERT INTO entries (key, is_int, int_value, string_value) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT (key) DO UPDATE SET is_int = excluded.is_int, int_value = excluded.int_value, "
          "string_value = excluded.string_value")),
      delete_(db_->prepare("DELETE FROM entries WHERE key = ?1")),
      deleteAll_(db_->prepare("DELETE FROM entries")) {}

void SaveFile::commit(bool clearAllFirst, const std::vector<StoreChange>& changes) {
  begin_.run();
  try {
    if (clearAllFirst) deleteAll_.run();
    for (const StoreChange& change : changes) {
      if (!change.value) {
        delete_.bind(1, change.key).run();
      } else if (const int* number = std::get_if<int>(change.value)) {
        upsert_.bind(1, change.key).bind(2, 1LL).bind(3, static_cast<long long>(*number)).bind(4, "").run();
      } else {
        upsert_.bind(1, change.key).bind(2, 0LL).bind(3, 0LL).bind(4, std::get<std::string>(*change.value)).run();
      }
    }
    commit_.run();
  } catch (const SqliteError&) {
    // A failed COMMIT can leave the transaction open; only roll back what is still open.
    if (!sqlite3_get_autocommit(db_->handle())) {
      try {
        rollback_.run();
      } catch (const SqliteError&) {
        // Nothing more to do: the caller retries and the file still holds its last commit.
      }
    }
    throw;
  }
}

}  // namespace vt
