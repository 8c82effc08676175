#pragma once
// A thin owner of one SQLite connection and its prepared statements. Every failure throws
// SqliteError; the store catches it, so nothing from here ever reaches game code.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vt::sqlite {

/// A failed SQLite call: the primary result code and SQLite's own message.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message);
  /// Primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...), extended bits stripped.
  int code() const { return code_; }
  /// True when the bytes on disk are not a readable database, as opposed to the file being busy or
  /// out of reach.
  bool meansDamaged() const;

 private:
  int code_;
};

/// One prepared statement; reset after each run, so it can be reused with new parameters.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Binds a parameter by its 1-based index.
  Statement& bind(int index, long long value);
  /// Binds a text parameter; the text is copied, so it need not outlive the call.
  Statement& bind(int index, std::string_view value);

  /// Steps once; true while a row is available.
  bool step();
  /// Runs to completion (for statements that return no rows) and resets.
  void run();
  /// Clears the bindings and rewinds, ready for the next use.
  void reset();

  /// SQLITE_INTEGER, SQLITE_TEXT, ... of a column of the current row.
  int columnType(int column) const;
  long long columnInt(int column) const;
  std::string columnText(int column) const;

 private:
  [[noreturn]] void fail(int code) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

/// How a connection may use its file.
enum class Access {
  /// Read and write, creating the file when absent.
  ReadWrite,
  /// Only read an existing file, replaying its write-ahead log.
  ReadOnly,
  /// Only read an existing file that has no write-ahead log, taking no locks and making no files.
  Immutable,
};

/// One open connection, closed with the object.
class Database {
 public:
  /// Opens the database as `access` says; ":memory:" gives a private in-memory one.
  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one or more statements that take no parameters (pragmas, schema, transaction control).
  void exec(std::string_view sql);
  /// Runs a query whose first row and column is a single value, returned as text.
  std::string queryText(std::string_view sql);
  /// Runs a query whose first row and column is a single integer.
  long long queryInt(std::string_view sql);
  /// Prepares a statement on this connection; it must not outlive the connection.
  Statement prepare(std::string_view sql);
  /// How long a call waits for another connection's lock before giving up with SQLITE_BUSY.
  void setBusyTimeout(int milliseconds);
  /// True when the connection cannot write (a read-only file or access).
  bool readOnly() const;

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace vt::sqlite
