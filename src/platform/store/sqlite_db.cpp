/*
 * Wraps the SQLite C API in two owners, a connection and a prepared statement, and turns failing
 * result codes into SqliteError. A Database opens the file and hands out Statements, which borrow
 * its handle but own their compiled SQL. A Statement is bound, stepped, read column by column
 * while on a row, and reset before it is bound again.
 */
#include "platform/store/sqlite_db.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

#include <utility>

namespace vt::sqlite {

// Keeps the low byte, which is the primary code: SQLITE_CORRUPT_VTAB, 267 or 256 + 11, is stored
// as 11, so meansDamaged() recognises it.
SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff) {}

bool SqliteError::meansDamaged() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

// --- Statement ---

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The size goes along because a view need not end in a null character. On an error SQLite leaves
  // stmt_ null, so throwing from the constructor leaks nothing.
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Statement& Statement::bind(int index, long long value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) fail(rc);
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // A null pointer would bind SQL NULL, and an empty view may carry one.
  const char* text = value.data() ? value.data() : "";
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may be gone by the time
  // the statement runs.
  const int rc = sqlite3_bind_text64(stmt_, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) fail(rc);
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Reset before throwing, or the statement stays mid-run and holds its lock.
  sqlite3_reset(stmt_);
  fail(rc);
}

void Statement::run() {
  while (step()) {
  }
  // Ends the run and clears the bindings, leaving the statement ready for the next bind. When
  // step() throws, this is skipped and the old bindings stay.
  reset();
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }

long long Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::columnText(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // Asked after the text, because fetching the text may convert the value and change its size.
  // Using the size keeps embedded null characters.
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

void Statement::fail(int code) const {
  throw SqliteError(code, fmt::format("{} ({})", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code), code));
}

// --- Database ---

namespace {

// A file URI for `file`, so read-only opens can pass their parameters.
std::string fileUri(const std::filesystem::path& file, std::string_view parameters) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    // These characters would end the path or start an escape in a URI: a file named a#b is passed
    // as a%23b.
    if (c == '?' || c == '#' || c == '%') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?" + std::string(parameters);
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
  int rc = SQLITE_OK;
  if (access == Access::ReadWrite) {
    rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  } else {
    const std::string uri = fileUri(file, access == Access::Immutable ? "mode=ro&immutable=1" : "mode=ro");
    rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message; it is copied before
    // the close, done here because no destructor runs after a throwing constructor.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqliteError(rc, fmt::format("cannot open {}: {} ({})", file.string(), message, rc));
  }
  sqlite3_extended_result_codes(db_, 0);
}

// With close_v2, a Statement still alive delays the real close until it is finalised.
Database::~Database() { sqlite3_close_v2(db_); }

void Database::exec(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    const std::string reason = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw SqliteError(rc, fmt::format("{} ({})", reason, rc));
  }
}

std::string Database::queryText(std::string_view sql) {
  Statement statement = prepare(sql);
  return statement.step() ? statement.columnText(0) : std::string();
}

long long Database::queryInt(std::string_view sql) {
  Statement statement = prepare(sql);
  // No row gives 0, which callers cannot tell from a stored 0.
  return statement.step() ? statement.columnInt(0) : 0;
}

Statement Database::prepare(std::string_view sql) { return Statement(db_, sql); }

void Database::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

// SQLite may open a write-protected file for reading even when asked for read and write, so a
// successful open does not settle this.
bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

}  // namespace vt::sqlite
