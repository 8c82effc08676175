/*
 * Keeps tween runners in reusable slots and drives them on each update. A start fills a slot from
 * free_, or a new one, and appends its index to order_; update advances the runners listed there,
 * then sweep returns the dead ones to free_. A kill marks a runner dead but leaves it listed, so
 * loops over order_ test alive() until the next sweep. Handles reach a runner by index and
 * generation, and both must still match.
 */
#include "platform/tween/tween_pool.hpp"

#include "platform/base/log.hpp"

#include <utility>

namespace vt::detail {
namespace {

// Marks a stretch in which tween callbacks may run, so no slot is freed under them.
struct BusyScope {
  int& depth;
  explicit BusyScope(int& d) : depth(d) { ++depth; }
  ~BusyScope() { --depth; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

TweenHandle TweenPool::start(RunnerSetup&& setup) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenRunner>());
    // Every slot fits in these at once, so updates and sweeps never grow them.
    order_.reserve(slots_.capacity());
    free_.reserve(slots_.capacity());
    reclaim_.reserve(slots_.capacity());
  }
  TweenRunner& runner = *slots_[index];
  runner.begin(std::move(setup));
  order_.push_back(index);
  // The generation went up when the slot's previous runner died: if that life was 0, this handle
  // carries 1 and an old handle with 0 no longer matches.
  return TweenHandle(weak_from_this(), index, runner.generation());
}

void TweenPool::update(double gameDelta, double realDelta) {
  if (busy_ > 0) {
    log::error("tween update called from inside a tween callback; ignored (start a delayed call instead)");
    return;
  }
  {
    BusyScope busy(busy_);
    // Runners started by callbacks during this update wait for the next one.
    const std::size_t count = order_.size();
    // Positions, not iterators: a callback that starts a tween appends to order_, which may move
    // its storage.
    for (std::size_t i = 0; i < count; ++i) {
      TweenRunner& runner = *slots_[order_[i]];
      if (!runner.alive()) continue;
      runner.advance(runner.timeBase() == TimeBase::Game ? gameDelta : realDelta);
    }
  }
  sweep();
}

void TweenPool::kill(std::uint32_t index, std::uint32_t generation, bool complete) {
  if (index >= slots_.size()) return;
  TweenRunner& runner = *slots_[index];
  if (!runner.isCurrent(generation)) return;
  BusyScope busy(busy_);
  runner.kill(complete);
}

void TweenPool::killAll(const OwnerToken& owner, bool complete) {
  // While busy_ is raised, an onComplete that calls update is turned away, so order_ is not
  // compacted during this loop.
  BusyScope busy(busy_);
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenRunner& runner = *slots_[order_[i]];
    if (runner.alive() && runner.ownedBy(owner)) runner.kill(complete);
  }
}

std::size_t TweenPool::activeCount() const {
  std::size_t count = 0;
  for (std::uint32_t index : order_) {
    const TweenRunner& runner = *slots_[index];
    // An owner may have expired since the last update; its runner stays alive() until advance
    // notices.
    if (runner.alive() && !runner.ownerGone()) ++count;
  }
  return count;
}

std::size_t TweenPool::activeCount(const OwnerToken& owner) const {
  std::size_t count = 0;
  for (std::uint32_t index : order_) {
    const TweenRunner& runner = *slots_[index];
    if (runner.alive() && !runner.ownerGone() && runner.ownedBy(owner)) ++count;
  }
  return count;
}

const TweenRunner* TweenPool::find(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  const TweenRunner& runner = *slots_[index];
  if (!runner.isCurrent(generation) || runner.ownerGone()) return nullptr;
  return &runner;
}

void TweenPool::sweep() {
  std::size_t kept = 0;
  // Compacts in place and keeps creation order: {4, 1, 7} with 1 dead becomes {4, 7}, and 1 goes
  // to reclaim_.
  for (std::uint32_t index : order_) {
    if (slots_[index]->alive()) {
      order_[kept++] = index;
    } else {
      reclaim_.push_back(index);
    }
  }
  order_.resize(kept);
  // Closures are dropped only after the order is settled: their destructors may start tweens.
  for (std::uint32_t index : reclaim_) {
    slots_[index]->release();
    free_.push_back(index);
  }
  reclaim_.clear();
}

}  // namespace vt::detail
