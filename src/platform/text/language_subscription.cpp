/*
 * Keeps callbacks in a list, calls them in the order they were added, and removes them through
 * move-only tokens. A token refers to the list weakly and by id, so it neither keeps the list
 * alive nor touches it once it is gone. An id of 0 marks a token without a subscription.
 */
#include "platform/text/language_subscription.hpp"

#include <algorithm>

namespace vt::text {

std::uint64_t LanguageListeners::add(std::function<void()> callback) {
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, std::make_shared<std::function<void()>>(std::move(callback))});
  return id;
}

void LanguageListeners::remove(std::uint64_t id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

// Callbacks added during the run are not in the snapshot and wait for the next fire().
void LanguageListeners::fire() {
  // Work on a snapshot of ids: a callback that unsubscribes another must stop it from firing.
  std::vector<std::uint64_t> ids;
  ids.reserve(entries_.size());
  for (const Entry& e : entries_) ids.push_back(e.id);
  for (std::uint64_t id : ids) {
    // Searched afresh for each id, since a callback may have changed entries_ and invalidated
    // earlier iterators.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) continue;
    auto callback = it->callback;  // keeps the callable alive if it unsubscribes itself
    (*callback)();
  }
}

LanguageSubscription::LanguageSubscription(std::weak_ptr<LanguageListeners> listeners, std::uint64_t id)
    : listeners_(std::move(listeners)), id_(id) {}

LanguageSubscription::LanguageSubscription(LanguageSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(other.id_) {
  other.id_ = 0;
}

LanguageSubscription& LanguageSubscription::operator=(LanguageSubscription&& other) noexcept {
  if (this != &other) {
    // Ends this token's own subscription first; otherwise its callback would stay listed with no
    // token left to remove it.
    reset();
    listeners_ = std::move(other.listeners_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void LanguageSubscription::reset() {
  if (id_ != 0) {
    if (auto listeners = listeners_.lock()) listeners->remove(id_);
  }
  id_ = 0;
  listeners_.reset();
}

}  // namespace vt::text
