#pragma once
// The saved state: a flat map of named ints and strings, kept on disk in one SQLite file.
//
// The in-memory map is the truth while the game runs; writes land there at once and reach the
// file on flush(), which writes only the changed keys in one transaction. tick() flushes on its
// own about a second after the first unflushed write, so a crash costs at most that second and
// never damages the file. Not thread-safe: call it from the game thread only.
#include "platform/store/save_file.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// The ints a key accepts, both ends included, and what a value outside them stands for.
struct IntRange {
  /// Lowest accepted value.
  int min = 0;
  /// Highest accepted value.
  int max = 0;
  /// What every value outside reads as; nothing: the nearest accepted one.
  std::optional<int> outside;
  /// `value` as the game takes it: itself when accepted, else `outside` or the nearest end.
  constexpr int inside(int value) const {
    if (value >= min && value <= max) return value;
    if (outside) return *outside;
    return value < min ? min : max;
  }
};

/// The range of the int key named, or nothing for a key whose ints are all accepted.
using IntRangeOf = std::function<std::optional<IntRange>(std::string_view key)>;

class Store {
 public:
  /// The save's file name inside the data dir.
  static constexpr std::string_view kSaveFileName = "save.db";
  /// How old the first unflushed write may grow before tick() flushes.
  static constexpr double kAutoFlushDelaySeconds = 1.0;

  /// One stored key, as listed by entries().
  struct Entry {
    std::string key;
    /// Which of the two values below holds the data.
    bool isInt = false;
    int intValue = 0;
    std::string stringValue;
  };

  /// Opens the save at `file`, creating it and its parent dirs when absent. A file that is not a
  /// readable save is moved aside (the log names where) and a fresh one is started. Rows that
  /// cannot be read and schema objects the game did not create are taken out of the file after a
  /// copy of it is kept aside; every other key is kept. A file that can be read but not written
  /// gives its keys to a store that runs in memory; one that cannot be used at all (held by
  /// another process) gives an empty one. The log says when progress will not be kept.
  static std::unique_ptr<Store> open(const std::filesystem::path& file);
  /// A store with no file behind it, for tests of game code.
  static std::unique_ptr<Store> inMemory();

  /// Flushes whatever is still unwritten.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// The int under `key`, or `defaultValue` when absent or holding a string. A stored value
  /// outside the key's range (see setIntRanges) reads as the nearest one inside, logged once.
  int getInt(std::string_view key, int defaultValue) const;
  /// Stores an int under `key`, replacing any value of either type; a value outside the key's
  /// range is stored as the nearest one inside, logged once.
  void setInt(std::string_view key, int value);
  /// Gives the int keys their ranges; an empty function accepts every int again.
  void setIntRanges(IntRangeOf rangeOf) { rangeOf_ = std::move(rangeOf); }
  /// The string under `key`, or `defaultValue` when absent or holding an int.
  std::string getString(std::string_view key, std::string_view defaultValue) const;
  /// Stores a string under `key`, replacing any value of either type.
  void setString(std::string_view key, std::string_view value);
  /// True when `key` holds a value of either type.
  bool has(std::string_view key) const;
  /// Deletes `key`; nothing happens when it is absent.
  void remove(std::string_view key);
  /// Deletes every key.
  void removeAll();

  /// Holds back every flush while it lives, then writes what changed in one commit: a player's
  /// action that moves value (coins and what they paid for) opens one, so a crash at any moment
  /// leaves the whole action on disk or none of it. Actions nest; the outermost one commits.
  class Action {
   public:
    explicit Action(Store& store) : store_(&store) { ++store_->openActions_; }
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    Store* store_;
  };
  /// Opens an action on this store (see Action).
  [[nodiscard]] Action action() { return Action(*this); }

  /// Writes the changed keys (deletions included) in one transaction. A failure is logged and the
  /// changes are kept for the next try; it never throws. Inside an action it waits for its end.
  void flush();
  /// Called every frame with the current real time; flushes once the oldest unflushed write is
  /// kAutoFlushDelaySeconds old (and retries a failed flush at the same pace).
  void tick(double realTimeSeconds);

  /// Every key with its value, sorted by key.
  std::vector<Entry> entries() const;
  /// True when some change has not reached the file yet.
  bool hasUnflushedChanges() const { return clearAllPending_ || !dirty_.empty(); }
  /// False for an in-memory store, including the fallback when the file could not be used.
  bool isPersistent() const { return file_ != nullptr; }
  /// The save's path; empty for a store that never had a file.
  const std::filesystem::path& path() const { return path_; }
  /// True when the save's file could not be opened for writing (full disk, read-only folder, held
  /// elsewhere): this session's progress stays in memory, and the game tells the player so.
  bool cannotBeKept() const { return notKept_; }

 private:
  Store(std::unique_ptr<SaveFile> file, StoreMap values, std::filesystem::path path);
  /// A store in memory standing for the save at `file`, which could not be opened for writing.
  static std::unique_ptr<Store> notKept(StoreMap values, const std::filesystem::path& file);

  template <typename T>
  void set(std::string_view key, T value);
  void markDirty(std::string_view key);
  /// `value` inside the range of `key`; logs the first time each key needs it.
  int inRange(std::string_view key, int value, const char* how) const;

  std::unique_ptr<SaveFile> file_;
  std::filesystem::path path_;
  StoreMap values_;
  /// Keys changed or deleted since the last successful flush.
  std::set<std::string, std::less<>> dirty_;
  /// removeAll() ran since the last flush: the table is wiped before the dirty keys are written.
  bool clearAllPending_ = false;
  /// Real time of the latest tick; unknown before the first one.
  std::optional<double> lastTick_;
  /// When the auto-flush timer started; unset while everything is flushed.
  std::optional<double> pendingSince_;
  /// Flushes that failed in a row, so a lasting problem is logged once rather than every second.
  int failedFlushes_ = 0;
  IntRangeOf rangeOf_;
  /// Actions open now; while any is, flushes wait for the outermost one to end.
  int openActions_ = 0;
  /// Opened from a save it cannot write (see cannotBeKept).
  bool notKept_ = false;
  /// Keys already logged for an out-of-range value.
  mutable std::set<std::string, std::less<>> outOfRangeLogged_;
};

}  // namespace vt
