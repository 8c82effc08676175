#include "tune/tune_perfect_bot.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vt::tune {
namespace {

// Only frames where the lane looks clear with the bodies this much smaller are played out:
// far more forgiving than any real miss, so no frame that scores is passed over.
constexpr float kForgiveness = -0.45f;
// A ball is up the field and in the goal well within this.
constexpr int kPlayOutFrames = 240;

}  // namespace

PerfectBot::PerfectBot(const MatchWorld& world) : view_(world) {}

void PerfectBot::beforeFrame(MatchWorld& world, float dt) {
  view_.look(world, dt);
  const GameManager& gm = world.game();
  if (gm.isGameOver || !gm.canShoot || gm.BallsList.empty()) return;
  if (!view_.laneClear(0.f, kForgiveness)) return;
  if (scoresIfTappedNow(world)) world.TapToShoot();
}

bool PerfectBot::scoresIfTappedNow(MatchWorld& world) const {
  const GameManager& gm = world.game();
  const int shot = gm.LEVEL.ballNumber - static_cast<int>(gm.BallsList.size());
  // Balls ahead of this one fly at its speed and score first; this one is the next after them.
  const int scoredWithIt = shot + 1;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("tune: cannot fork to play a shot out");
  if (child == 0) {
    world.TapToShoot();
    for (int f = 0; f < kPlayOutFrames; ++f) {
      world.RunFrames(1);
      if (gm.isGameOver && !gm.success) _exit(1);
      if (gm.countDespawner >= scoredWithIt) _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vt::tune
