#pragma once
// A cheap, copyable reference to a tween, sequence or delayed call that knows when it is gone.
#include <cstdint>
#include <memory>

namespace vt {

namespace detail {
class TweenPool;
}

class TweenHandle {
 public:
  /// An empty handle: never valid.
  TweenHandle() = default;

  /// The tween is still alive: not finished, not killed, its owner not expired, its engine alive.
  bool valid() const;
  /// Alive and past its delay.
  bool isPlaying() const;
  /// Seconds played since the delay ended, over all cycles; 0 once gone.
  double elapsed() const;
  /// Cycles completed so far; 0 once gone.
  int completedLoops() const;
  /// Stops the tween. Without `complete` the target keeps its current value; with it the target
  /// jumps to the end value and onComplete runs. Does nothing on a handle that is not valid.
  void kill(bool complete = false) const;

  /// Forgets the tween without touching it.
  void reset() { *this = TweenHandle(); }

 private:
  friend class detail::TweenPool;
  TweenHandle(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
      : pool_(std::move(pool)), index_(index), generation_(generation) {}

  std::weak_ptr<detail::TweenPool> pool_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace vt
