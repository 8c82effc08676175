/*
 * Looks a tween up in its pool by index and generation on every call; once the pool or the tween
 * is gone, queries return false or zero.
 */
#include "platform/tween/tween_handle.hpp"

#include "platform/tween/tween_pool.hpp"

namespace vt {

bool TweenHandle::valid() const {
  const auto pool = pool_.lock();
  return pool && pool->find(index_, generation_) != nullptr;
}

bool TweenHandle::isPlaying() const {
  // The locked pointer must stay in scope while runner is used, since it keeps the pool alive.
  const auto pool = pool_.lock();
  const detail::TweenRunner* runner = pool ? pool->find(index_, generation_) : nullptr;
  return runner && runner->playing();
}

double TweenHandle::elapsed() const {
  const auto pool = pool_.lock();
  const detail::TweenRunner* runner = pool ? pool->find(index_, generation_) : nullptr;
  return runner ? runner->elapsed() : 0.0;
}

// Zero can mean a first cycle still running or a tween that is gone; valid() tells them apart.
int TweenHandle::completedLoops() const {
  const auto pool = pool_.lock();
  const detail::TweenRunner* runner = pool ? pool->find(index_, generation_) : nullptr;
  return runner ? runner->completedLoops() : 0;
}

void TweenHandle::kill(bool complete) const {
  if (const auto pool = pool_.lock()) pool->kill(index_, generation_, complete);
}

}  // namespace vt
