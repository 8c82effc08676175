#include "platform/store/store.hpp"

#include "platform/base/log.hpp"
#include "platform/store/damaged_file.hpp"

#include <fmt/format.h>

#include <ctime>
#include <system_error>
#include <type_traits>

namespace vt {

namespace {

// "a, b and 2 more": a short list for one log line.
std::string listed(const std::vector<std::string>& items) {
  // With seven items this gives the first five joined by "; " and then "; and 2 more", which keeps
  // the log line short however many there are.
  constexpr std::size_t kShown = 5;
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < kShown; ++i) out += (i ? "; " : "") + items[i];
  if (items.size() > kShown) out += fmt::format("; and {} more", items.size() - kShown);
  return out;
}

// Keeps a copy of the file as it was, then takes out what the game cannot use. False (logged)
// when that failed: the file is then left as it is and not written this session.
bool repairSave(SaveFile& save, const SaveFile::OpenResult& opened, const std::filesystem::path& file) {
  // The copy comes first because repair() takes content out of the file; if copyTo() throws,
  // repair() is not reached. The lists in `opened` still describe the file as it was found, which
  // is what the two warnings report.
  const std::filesystem::path copy = damagedPathFor(file, std::time(nullptr));
  try {
    save.copyTo(copy);
    save.repair();
  } catch (const sqlite::SqliteError& error) {
    log::error("store: {} needs mending and could not be mended ({}); progress of this session will not be kept",
               file.string(), error.what());
    return false;
  }
  if (!opened.badRows.empty()) {
    log::warn("store: {}: left out {} unreadable rows ({}); kept the other {} keys; the original is kept as {}",
              file.string(), opened.badRows.size(), listed(opened.badRows), opened.values.size(), copy.string());
  }
  if (!opened.foreignObjects.empty()) {
    log::warn("store: {}: removed what the game did not create ({}); the original is kept as {}", file.string(),
              listed(opened.foreignObjects), copy.string());
  }
  return true;
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    log::error("store: cannot create {}: {}; progress of this session will not be saved",
               file.parent_path().string(), error.message());
    return notKept({}, file);
  }

  SaveFile::OpenResult opened = SaveFile::open(file);
  StoreMap salvaged;
  if (!opened.file && opened.damaged) {
    // What can still be read of a damaged file (a schema the writer refuses, say) goes on in the
    // fresh save; only the file itself is moved aside.
    if (SaveFile::OpenResult readable = SaveFile::inspect(file); readable.read) salvaged = std::move(readable.values);
    const auto movedTo = moveDamagedAside(file, std::time(nullptr));
    if (!movedTo) {
      log::error("store: {} is damaged ({}) and cannot be moved; progress of this session will not be saved",
                 file.string(), opened.reason);
      return notKept({}, file);
    }
    log::warn("store: {} is damaged ({}); moved it to {} and started a fresh save with its {} readable keys",
              file.string(), opened.reason, movedTo->string(), salvaged.size());
    opened = SaveFile::open(file);
    if (opened.file && !salvaged.empty()) {
      auto store = std::unique_ptr<Store>(new Store(std::move(opened.file), std::move(opened.values), file));
      for (const auto& [key, value] : salvaged) {
        if (const int* number = std::get_if<int>(&value)) {
          store->setInt(key, *number);
        } else {
          store->setString(key, std::get<std::string>(value));
        }
      }
      store->flush();
      return store;
    }
  }
  if (!opened.file) {
    // A save that can be read but not written still holds the player's progress: play on with it.
    SaveFile::OpenResult read = SaveFile::inspect(file);
    if (read.read) {
      log::error("store: cannot write {} ({}); playing on with its {} keys, progress of this session will not be kept",
                 file.string(), opened.reason, read.values.size());
      return notKept(std::move(read.values), file);
    }
    log::error("store: cannot use {} ({}); progress of this session will not be saved", file.string(),
               opened.reason);
    return notKept({}, file);
  }
  if (opened.needsRepair() && !repairSave(*opened.file, opened, file)) {
    return notKept(std::move(opened.values), file);
  }
  log::debug("store: opened {} with {} keys", file.string(), opened.values.size());
  return std::unique_ptr<Store>(new Store(std::move(opened.file), std::move(opened.values), file));
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store(nullptr, {}, {})); }

std::unique_ptr<Store> Store::notKept(StoreMap values, const std::filesystem::path& file) {
  auto store = std::unique_ptr<Store>(new Store(nullptr, std::move(values), file));
  store->notKept_ = true;
  return store;
}

Store::Store(std::unique_ptr<SaveFile> file, StoreMap values, std::filesystem::path path)
    : file_(std::move(file)), path_(std::move(path)), values_(std::move(values)) {}

Store::~Store() {
  if (hasUnflushedChanges()) flush();
}

int Store::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds a string, so a type mismatch reads as the default. The
  // range is applied here too, since values loaded from disk did not pass through setInt() and
  // ranges can be set after loading.
  const int* value = std::get_if<int>(&it->second);
  return value ? inRange(key, *value, "read") : defaultValue;
}

// With a range of 0..10 and no `outside`, 15 becomes 10 and -3 becomes 0; with `outside` set to 5,
// both become 5. A read does not correct the map. Reads and writes share one set of logged keys,
// so a key reported on reading is not reported again on storing.
int Store::inRange(std::string_view key, int value, const char* how) const {
  if (!rangeOf_) return value;
  const std::optional<IntRange> range = rangeOf_(key);
  if (!range || (value >= range->min && value <= range->max)) return value;
  const int kept = range->inside(value);
  if (outOfRangeLogged_.emplace(key).second) {
    log::warn("store: {} {} is outside {}..{}; {} as {}", key, value, range->min, range->max, how, kept);
  }
  return kept;
}

std::string Store::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Store::setInt(std::string_view key, int value) { set(key, inRange(key, value, "stored")); }

void Store::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// Storing an equal value of the same type returns early, so setting a key repeatedly causes no
// disk writes. When the key holds the other type, `current` is null and the assignment changes the
// key's type.
template <typename T>
void Store::set(std::string_view key, T value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    const T* current = std::get_if<T>(&it->second);
    if (current && *current == value) return;
    it->second = std::move(value);
  }
  markDirty(key);
}

bool Store::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key goes into dirty_ although it has left the map; flush() takes that combination as a
  // deletion.
  markDirty(key);
}

void Store::removeAll() {
  // An empty map with dirty keys still needs the wipe, because those keys may be deletions that
  // have not reached the file.
  if (values_.empty() && dirty_.empty()) return;
  values_.clear();
  // The wipe covers every earlier change; only writes made after it need their own row.
  dirty_.clear();
  clearAllPending_ = true;
  if (!pendingSince_) pendingSince_ = lastTick_;
}

void Store::markDirty(std::string_view key) {
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
  // The timer starts with the first unflushed write; later writes do not push it back.
  if (!pendingSince_) pendingSince_ = lastTick_;
}

Store::Action::~Action() {
  if (--store_->openActions_ == 0) store_->flush();
}

void Store::flush() {
  if (openActions_ > 0 || !hasUnflushedChanges()) return;
  if (file_) {
    std::vector<StoreChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
      const auto it = values_.find(key);
      changes.push_back({key, it == values_.end() ? nullptr : &it->second});
    }
    try {
      file_->commit(clearAllPending_, changes);
    } catch (const sqlite::SqliteError& error) {
      if (failedFlushes_++ == 0) {
        log::error("store: writing {} changed keys to {} failed: {}; will retry", changes.size(), path_.string(),
                   error.what());
      }
      // Try again a full delay from now rather than every frame.
      pendingSince_ = lastTick_;
      return;
    }
    if (failedFlushes_ > 0) {
      log::info("store: flush to {} succeeded after {} failed tries", path_.string(), failedFlushes_);
    }
  }
  failedFlushes_ = 0;
  dirty_.clear();
  clearAllPending_ = false;
  pendingSince_.reset();
}

void Store::tick(double realTimeSeconds) {
  lastTick_ = realTimeSeconds;
  if (openActions_ > 0 || !hasUnflushedChanges()) return;
  if (!pendingSince_) pendingSince_ = realTimeSeconds;
  // Frame times are sums of rounded steps; sixty frames of 1/60 s must count as a full second.
  constexpr double kRoundingSlack = 1e-6;
  if (realTimeSeconds - *pendingSince_ >= kAutoFlushDelaySeconds - kRoundingSlack) flush();
}

std::vector<Store::Entry> Store::entries() const {
  std::vector<Entry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry entry{key, std::holds_alternative<int>(value), 0, {}};
    if (entry.isInt) {
      entry.intValue = std::get<int>(value);
    } else {
      entry.stringValue = std::get<std::string>(value);
    }
    result.push_back(std::move(entry));
  }
  return result;
}

}  // namespace vt
