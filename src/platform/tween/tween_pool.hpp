#pragma once
// Storage of the live runners: reusable slots with generations, kept in creation order.
// Internal to the tween engine.
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_runner.hpp"

#include <memory>
#include <vector>

namespace vt::detail {

class TweenPool : public std::enable_shared_from_this<TweenPool> {
 public:
  /// Makes a runner from `setup`; it first advances at the next update.
  TweenHandle start(RunnerSetup&& setup);
  /// Advances every runner that existed when the update began, in creation order, then frees
  /// the slots of the dead ones.
  void update(double gameDelta, double realDelta);
  /// Kills the runner behind a handle if it is still that handle's runner.
  void kill(std::uint32_t index, std::uint32_t generation, bool complete);
  /// Kills the runners of `owner` that exist when the call begins.
  void killAll(const OwnerToken& owner, bool complete);
  /// Runners alive whose owner (if any) is alive.
  std::size_t activeCount() const;
  /// The same, for one owner.
  std::size_t activeCount(const OwnerToken& owner) const;
  /// The live runner behind a handle, or null.
  const TweenRunner* find(std::uint32_t index, std::uint32_t generation) const;

 private:
  void sweep();

  // Runners sit behind pointers so that callbacks starting new tweens never move one that runs.
  std::vector<std::unique_ptr<TweenRunner>> slots_;
  std::vector<std::uint32_t> order_;    // slot indices in creation order, dead ones until swept
  std::vector<std::uint32_t> free_;     // slots ready for reuse
  std::vector<std::uint32_t> reclaim_;  // scratch for sweep
  int busy_ = 0;  // > 0 while runners advance or are being killed: their callbacks may be running
};

}  // namespace vt::detail
