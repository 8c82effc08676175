#pragma once
// Callbacks fired when the current language changes, and the tokens that unsubscribe them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vt::text {

/// The callback list of one localization service.
class LanguageListeners {
 public:
  /// Adds a callback and returns its id (never 0).
  std::uint64_t add(std::function<void()> callback);
  /// Removes the callback with `id`; unknown ids are ignored.
  void remove(std::uint64_t id);
  /// Calls every callback; callbacks may subscribe or unsubscribe while this runs.
  void fire();
  /// Number of live callbacks.
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<std::function<void()>> callback;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

/// Owns one subscription: unsubscribes when reset or destroyed; harmless once the service is gone.
class LanguageSubscription {
 public:
  LanguageSubscription() = default;
  LanguageSubscription(std::weak_ptr<LanguageListeners> listeners, std::uint64_t id);
  ~LanguageSubscription() { reset(); }
  LanguageSubscription(LanguageSubscription&& other) noexcept;
  LanguageSubscription& operator=(LanguageSubscription&& other) noexcept;
  LanguageSubscription(const LanguageSubscription&) = delete;
  LanguageSubscription& operator=(const LanguageSubscription&) = delete;

  /// Unsubscribes now.
  void reset();
  /// True while subscribed to a service that still exists.
  bool active() const { return id_ != 0 && !listeners_.expired(); }

 private:
  std::weak_ptr<LanguageListeners> listeners_;
  std::uint64_t id_ = 0;
};

}  // namespace vt::text
