#pragma once
// Resumes suspended routines at the right point of the frame.
#include "platform/scene/routine.hpp"

#include <memory>
#include <vector>

namespace vt {

class Component;
class GameObject;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs `routine` up to its first suspension now, then keeps it until it ends or is stopped.
  RoutineId start(Component* owner, Routine routine, std::weak_ptr<const GameObject> watched, bool watching);
  void stop(RoutineId id);
  void stopAll(const Component* owner);

  /// The routine phase of frame `frame` at game time `gameTime`.
  void runFrame(long long frame, double gameTime);
  /// The end-of-frame phase of the same frame.
  void runEndOfFrame();

  std::size_t count() const;
  std::size_t countOf(const Component* owner) const;

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    std::weak_ptr<const GameObject> watched;
    bool watching = false;
    Routine::Handle handle;
    WakeKind kind = WakeKind::NextFrame;
    double wakeAt = 0;
    long long dueFrame = 0;
    bool dead = false;
  };

  void resume(Entry& entry);
  void schedule(Entry& entry);
  void kill(Entry& entry);
  void compact();

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  long long frame_ = 0;
  double gameTime_ = 0;
  bool inEndOfFrame_ = false;
  int depth_ = 0;  // > 0 while a routine runs; entries are then only marked dead, never erased
};

}  // namespace vt
