#pragma once
// One live tween, sequence or delayed call: a timeline of steps played for a number of cycles.
// Internal to the tween engine; game code holds a TweenHandle instead.
#include "platform/tween/tween_def.hpp"
#include "platform/tween/tween_types.hpp"

#include <cstdint>
#include <vector>

namespace vt::detail {

/// One entry of a runner's timeline.
struct TweenStep {
  enum class Kind : std::uint8_t { Property, Interval, Callback };

  Kind kind = Kind::Property;
  TweenDef def;                    ///< property, target and curve (Property only)
  std::function<void()> callback;  ///< Callback only
  double offset = 0;               ///< start time within a cycle
  double duration = 0;             ///< 0 for callbacks
  bool started = false;            ///< start value has been read
  glm::vec4 from{0.0f};            ///< value read when the step first began
  glm::vec4 to{0.0f};              ///< resolved target of the first cycle
};

/// Everything a runner is made from, before it plays.
struct RunnerSetup {
  std::vector<TweenStep> steps;          ///< the timeline of one cycle, in play order
  OwnerToken owner;                      ///< empty: owned by nobody
  int loops = 1;                         ///< total cycles; negative loops forever
  LoopType loopType = LoopType::Restart;  ///< how cycles after the first begin
  double delay = 0;                      ///< seconds before the first cycle
  TimeBase timeBase = TimeBase::Game;    ///< clock that drives it
  std::function<void()> onComplete;      ///< after the last cycle
  std::function<void()> onStepComplete;  ///< after every cycle
};

class TweenRunner {
 public:
  /// Takes over `setup` and starts a fresh life under a new generation.
  void begin(RunnerSetup&& setup);
  /// Moves the runner on by `dt` seconds of its own clock. Callbacks run inside and may kill
  /// this runner; it then does nothing more.
  void advance(double dt);
  /// Ends at once. With `complete`, first jumps to the values of the last cycle's end and runs
  /// onComplete (an endless runner ends its current cycle).
  void kill(bool complete);
  /// Drops closures and steps so the slot can be reused; only once the runner is dead.
  void release();

  /// Not finished or killed.
  bool alive() const { return alive_; }
  /// Changes whenever the runner dies, so handles of an earlier life no longer match.
  std::uint32_t generation() const { return generation_; }
  /// Alive, and still the life that `generation` was taken from.
  bool isCurrent(std::uint32_t generation) const { return alive_ && generation_ == generation; }
  /// Alive and past its delay.
  bool playing() const { return alive_ && playing_; }
  /// Seconds played since the delay ended.
  double elapsed() const { return elapsed_; }
  /// Cycles completed so far.
  int completedLoops() const { return completedCycles_; }
  /// Clock that drives it.
  TimeBase timeBase() const { return timeBase_; }
  /// Owned by `owner` (compared by identity, so it works after expiry too).
  bool ownedBy(const OwnerToken& owner) const;
  /// An owner was given and it has gone.
  bool ownerGone() const { return hasOwner_ && owner_.expired(); }

 private:
  bool reversedCycle(int cycle) const { return loopType_ == LoopType::Yoyo && cycle % 2 == 1; }
  /// Plays the current cycle up to cycle time `t`; false when the runner died on the way.
  bool playTo(double t, std::uint32_t generation);
  bool playForward(double t, std::uint32_t generation);
  bool playBackward(double t, std::uint32_t generation);
  /// Reads the step's start value the first time it is reached.
  void startStep(TweenStep& step);
  void writeStep(const TweenStep& step, double fraction, int cycle) const;
  void writeFinalValues();
  void markDead();

  std::vector<TweenStep> steps_;
  OwnerToken owner_;
  bool hasOwner_ = false;
  std::function<void()> onComplete_;
  std::function<void()> onStepComplete_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TimeBase timeBase_ = TimeBase::Game;
  double delayLeft_ = 0;
  double cycleDuration_ = 0;
  double cycleTime_ = 0;
  double elapsed_ = 0;
  int cycle_ = 0;
  int completedCycles_ = 0;
  std::size_t finishedSteps_ = 0;  // steps of the current cycle already passed, in play order
  std::uint32_t generation_ = 0;
  bool alive_ = false;
  bool playing_ = false;
};

}  // namespace vt::detail
