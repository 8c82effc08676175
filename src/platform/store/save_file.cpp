#include "platform/store/save_file.hpp"

#include "platform/base/build_target.hpp"
#include "platform/store/browser_files.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <system_error>

namespace vt {
namespace {

using sqlite::Access;
using sqlite::Database;
using sqlite::SqliteError;

constexpr std::string_view kColumns = "key,is_int,int_value,string_value";

// A row the game can read: typed as the game writes it, an int that fits 32 bits.
constexpr std::string_view kRowIsGood =
    "typeof(key) = 'text' AND typeof(is_int) = 'integer' AND is_int IN (0, 1) AND "
    "typeof(int_value) = 'integer' AND int_value BETWEEN -2147483648 AND 2147483647 AND "
    "typeof(string_value) = 'text'";

// Schema objects other than the game's table. SQLite's own tables (statistics) are harmless;
// triggers and views run what others wrote, whatever their name.
constexpr std::string_view kForeignObjects =
    "SELECT type, name FROM sqlite_master WHERE NOT (type = 'table' AND name = 'entries') AND "
    "NOT (type IN ('table', 'index') AND name LIKE 'sqlite\\_%' ESCAPE '\\') ORDER BY type, name";

// Ours to raise: the file opened as SQLite but is not a save we can read.
[[noreturn]] void notASave(const std::string& why) { throw SqliteError(SQLITE_NOTADB, why); }

// A row breaking a constraint of the table is a bad row, which loading leaves out; the file
// itself is sound.
bool rowProblem(std::string_view problem) {
  return problem.starts_with("CHECK constraint failed in entries") || problem.starts_with("NULL value in entries.");
}

void checkIntegrity(Database& db) {
  // quick_check is the first read of the file, so random bytes fail right here with NOTADB.
  auto check = db.prepare("PRAGMA quick_check(100)");
  std::string problems;
  while (check.step()) {
    const std::string problem = check.columnText(0);
    if (problem == "ok" || rowProblem(problem)) continue;
    problems += (problems.empty() ? "" : " ") + problem;
  }
  if (problems.empty()) return;
  std::replace(problems.begin(), problems.end(), '\n', ' ');  // one log entry, one line
  notASave(fmt::format("integrity check failed: {}", problems));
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
  const std::string type = db.queryText("SELECT type FROM sqlite_master WHERE name = 'entries'");
  if (type != "table") notASave(fmt::format("entries is a {}, not a table", type.empty() ? "missing object" : type));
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

// What a bad row holds, quoted by SQLite, for the log.
std::string describeBadRow(sqlite::Statement& rows) {
  return fmt::format("key {} (is_int {}, int_value {}, string_value {})", rows.columnText(0), rows.columnText(1),
                     rows.columnText(2), rows.columnText(3));
}

// Reads the good rows into `result.values` and lists the bad ones.
void load(Database& db, SaveFile::OpenResult& result) {
  auto rows = db.prepare(fmt::format("SELECT key, is_int, int_value, string_value FROM entries WHERE {}", kRowIsGood));
  while (rows.step()) {
    const std::string key = rows.columnText(0);
    if (rows.columnInt(1)) {
      result.values.emplace(key, static_cast<int>(rows.columnInt(2)));
    } else {
      result.values.emplace(key, rows.columnText(3));
    }
  }
  auto bad = db.prepare(fmt::format(
      "SELECT quote(key), quote(is_int), quote(int_value), quote(string_value) FROM entries WHERE NOT ({})",
      kRowIsGood));
  while (bad.step()) result.badRows.push_back(describeBadRow(bad));
  auto foreign = db.prepare(kForeignObjects);
  while (foreign.step()) result.foreignObjects.push_back(foreign.columnText(0) + " " + foreign.columnText(1));
}

// "name" with its quotes doubled, as SQL names an object.
std::string quotedName(const std::string& name) {
  std::string out = "\"";
  for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

void failed(SaveFile::OpenResult& result, const SqliteError& error) {
  result = SaveFile::OpenResult{};
  result.damaged = error.meansDamaged();
  result.reason = error.what();
}

}  // namespace

SaveFile::OpenResult SaveFile::open(const std::filesystem::path& path) {
  OpenResult result;
  try {
    auto db = std::make_unique<Database>(path);
    // Short, so a save held by another process costs a frame or two, not a freeze.
    db->setBusyTimeout(100);
    // Whatever others left in the schema runs nothing of theirs while the game reads.
    db->exec("PRAGMA trusted_schema = OFF;");
    checkIntegrity(*db);
    const bool fresh = checkLayout(*db);
    if (db->readOnly()) throw SqliteError(SQLITE_READONLY, "the file cannot be written");
    // WAL with synchronous=NORMAL never corrupts the file and keeps every committed transaction
    // across an application crash; only a power cut can cost the last commits. In a browser the
    // folder is copied to storage after each commit: with a rollback journal the file alone is
    // whole after a commit, so each copy is too.
    db->exec(kInBrowser ? "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
                        : "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    if (fresh) createLayout(*db);
    load(*db, result);
    result.read = true;
    result.file.reset(new SaveFile(std::move(db)));
  } catch (const SqliteError& error) {
    failed(result, error);
  }
  return result;
}

namespace {

void readInto(const std::filesystem::path& path, Access access, SaveFile::OpenResult& result) {
  Database db(path, access);
  db.setBusyTimeout(100);
  db.exec("PRAGMA trusted_schema = OFF;");
  checkIntegrity(db);
  if (!checkLayout(db)) load(db, result);
  result.read = true;
}

}  // namespace

SaveFile::OpenResult SaveFile::inspect(const std::filesystem::path& path) {
  OpenResult result;
  std::error_code ignored;
  // Without a log to replay, an immutable read creates no companion files and takes no lock.
  const std::filesystem::path log = path.string() + "-wal";
  const bool hasLog = std::filesystem::exists(log, ignored);
  try {
    readInto(path, hasLog ? Access::ReadOnly : Access::Immutable, result);
  } catch (const SqliteError& error) {
    failed(result, error);
    // A write refused on a full disk leaves an empty log (and a short index) behind, and a read
    // that would replay it fails on the index it cannot write; with nothing logged, the file
    // alone is the save. A save held by another game stays refused (busy, not this).
    const std::uintmax_t logged = std::filesystem::file_size(log, ignored);
    const bool busy = error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED;
    if (hasLog && !ignored && logged == 0 && !busy && !error.meansDamaged()) {
      try {
        result = OpenResult{};
        readInto(path, Access::Immutable, result);
      } catch (const SqliteError& again) {
        failed(result, again);
      }
    }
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

template <typename Body>
void SaveFile::inTransaction(Body&& body) {
  begin_.run();
  try {
    body();
    commit_.run();
    persistSaveFiles();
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

void SaveFile::copyTo(const std::filesystem::path& target) {
  db_->prepare("VACUUM INTO ?1").bind(1, target.string()).run();
}

void SaveFile::repair() {
  std::vector<std::string> drops;
  auto foreign = db_->prepare(kForeignObjects);
  while (foreign.step()) {
    const std::string type = foreign.columnText(0);
    // An index goes with its table, and a dropped table takes its own triggers along.
    drops.push_back(fmt::format("DROP {} IF EXISTS {};", type, quotedName(foreign.columnText(1))));
  }
  inTransaction([&] {
    // Their triggers go first: a delete must not set one off.
    for (const std::string& drop : drops) db_->exec(drop);
    db_->exec(fmt::format("DELETE FROM entries WHERE NOT ({});", kRowIsGood));
  });
}

void SaveFile::commit(bool clearAllFirst, const std::vector<StoreChange>& changes) {
  inTransaction([&] {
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
  });
}

}  // namespace vt
