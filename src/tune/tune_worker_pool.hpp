#pragma once
// Jobs on every core: worker processes forked from this one, each playing its own match worlds
// (the game keeps its managers in statics, one world to a process). The parent hands out job
// numbers as workers come free and gets each answer back as bytes.
#include <functional>
#include <string>

namespace vt::tune {

/// Runs jobs 0 to count - 1 on `workers` processes. `work` runs in a worker and returns the job's
/// answer; `done` runs in this process, once per job, in the order they finish. Throws when a
/// worker cannot be started or dies before answering.
void RunInWorkers(int workers, int count, const std::function<std::string(int)>& work,
                  const std::function<void(int, const std::string&)>& done);

}  // namespace vt::tune
