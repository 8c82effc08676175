#include "platform/store/store.hpp"

#include "platform/base/log.hpp"
#include "platform/store/damaged_file.hpp"

#include <ctime>
#include <system_error>
#include <type_traits>

namespace vt {

std::unique_ptr<Store> Store::open(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    log::error("store: cannot create {}: {}; progress of this session will not be saved",
               file.parent_path().string(), error.message());
    return inMemory();
  }

  SaveFile::OpenResult opened = SaveFile::open(file);
  if (!opened.file && opened.damaged) {
    const auto movedTo = moveDamagedAside(file, std::time(nullptr));
    if (!movedTo) {
      log::error("store: {} is damaged ({}) and cannot be moved; progress of this session will not be saved",
                 file.string(), opened.reason);
      return inMemory();
    }
    log::warn("store: {} is damaged ({}); moved it to {} and started a fresh save", file.string(),
              opened.reason, movedTo->string());
    opened = SaveFile::open(file);
  }
  if (!opened.file) {
    log::error("store: cannot use {} ({}); progress of this session will not be saved", file.string(),
               opened.reason);
    return inMemory();
  }
  log::debug("store: opened {} with {} keys", file.string(), opened.values.size());
  return std::unique_ptr<Store>(new Store(std::move(opened.file), std::move(opened.values), file));
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store(nullptr, {}, {})); }

Store::Store(std::unique_ptr<SaveFile> file, StoreMap values, std::filesystem::path path)
    : file_(std::move(file)), path_(std::move(path)), values_(std::move(values)) {}

Store::~Store() {
  if (hasUnflushedChanges()) flush();
}

int Store::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string Store::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Store::setInt(std::string_view key, int value) { set(key, value); }

void Store::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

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
  markDirty(key);
}

void Store::removeAll() {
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

void Store::flush() {
  if (!hasUnflushedChanges()) return;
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
  if (!hasUnflushedChanges()) return;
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
