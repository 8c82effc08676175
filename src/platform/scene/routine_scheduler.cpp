/*
 * Keeps suspended coroutines in a vector and resumes each once its wake request falls due.
 * Starting one runs it at once up to its first suspension; after that the two frame passes choose
 * by wake kind, due frame and time. Stopping marks an entry dead without erasing it, and erasure
 * waits until a pass ends with no routine running, so the indices the passes use stay valid. The
 * end-of-frame pass relies on the frame number set by the preceding frame pass.
 */
#include "platform/scene/routine_scheduler.hpp"

#include <algorithm>

namespace vt {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId RoutineScheduler::start(Component* owner, Routine routine, std::weak_ptr<const GameObject> watched,
                                  bool watching) {
  Routine::Handle handle = routine.release();
  // Ids begin at 1, so 0 can stand for a routine that never started.
  if (!handle) return 0;
  Entry entry;
  entry.id = nextId_++;
  entry.owner = owner;
  entry.watched = std::move(watched);
  entry.watching = watching;
  entry.handle = handle;
  entries_.push_back(std::move(entry));
  const RoutineId id = entries_.back().id;
  // Resume by id: the routine may start others and grow the vector while it runs.
  const auto index = entries_.size() - 1;
  resume(entries_[index]);
  return id;
}

void RoutineScheduler::resume(Entry& entry) {
  const RoutineId id = entry.id;
  Routine::Handle handle = entry.handle;
  ++depth_;
  handle.resume();
  --depth_;
  // `entry` may have moved if the routine started another; find it again.
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return;
  Entry& self = *it;
  if (self.dead) return;
  if (handle.done()) {
    // Copied out first, because kill can destroy the coroutine frame that holds the promise.
    std::exception_ptr failure = handle.promise().failure;
    kill(self);
    if (failure) std::rethrow_exception(failure);
    return;
  }
  schedule(self);
}

void RoutineScheduler::schedule(Entry& entry) {
  const WakeRequest request = entry.handle.promise().request;
  entry.kind = request.kind;
  if (request.kind == WakeKind::Seconds && request.seconds <= 0) entry.kind = WakeKind::NextFrame;
  entry.wakeAt = gameTime_ + request.seconds;
  // An end-of-frame wait made in frame 7's ordinary pass is due in frame 7; made in its
  // end-of-frame pass, it is due in frame 8, so a routine looping on that wait runs once per
  // frame.
  entry.dueFrame = (entry.kind == WakeKind::EndOfFrame && !inEndOfFrame_) ? frame_ : frame_ + 1;
}

void RoutineScheduler::kill(Entry& entry) {
  if (entry.dead) return;
  entry.dead = true;
  // A routine that stops itself is still on the stack; its frame is freed once it suspends.
  if (depth_ == 0 && entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& entry : entries_) {
    if (entry.id == id) kill(entry);
  }
}

void RoutineScheduler::stopAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry.owner == owner) kill(entry);
  }
}

void RoutineScheduler::runFrame(long long frame, double gameTime) {
  frame_ = frame;
  gameTime_ = gameTime;
  inEndOfFrame_ = false;
  constexpr double kTimeSlack = 1e-9;
  // Routines started during the pass lie beyond n; start has already run them once, so they wait
  // for a later pass.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.dead) continue;
    if (entry.watching && entry.watched.expired()) {
      kill(entry);
      continue;
    }
    if (entry.kind == WakeKind::EndOfFrame || entry.dueFrame > frame_) continue;
    // Rounding may leave game time a hair short of wakeAt; the slack avoids waiting one more
    // frame.
    if (entry.kind == WakeKind::Seconds && gameTime_ + kTimeSlack < entry.wakeAt) continue;
    resume(entry);
  }
  compact();
}

void RoutineScheduler::runEndOfFrame() {
  inEndOfFrame_ = true;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.dead || entry.kind != WakeKind::EndOfFrame || entry.dueFrame > frame_) continue;
    if (entry.watching && entry.watched.expired()) {
      kill(entry);
      continue;
    }
    resume(entry);
  }
  inEndOfFrame_ = false;
  compact();
}

void RoutineScheduler::compact() {
  // A running coroutine must not be destroyed, so with one on the stack the dead entries wait for
  // a later call.
  if (depth_ > 0) return;
  for (auto& entry : entries_) {
    if (entry.dead && entry.handle) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

std::size_t RoutineScheduler::countOf(const Component* owner) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return !e.dead && e.owner == owner; }));
}

}  // namespace vt
