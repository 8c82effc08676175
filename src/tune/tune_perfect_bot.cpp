#include "tune/tune_perfect_bot.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"

namespace vt::tune {
namespace {

// Room beyond touching: none, since a shot that hits is played again without it.
constexpr float kMargin = 0.f;

}  // namespace

PerfectBot::PerfectBot(const MatchWorld& world, const std::set<long>& banned, std::vector<long>& shots)
    : view_(world), banned_(banned), shots_(shots) {}

void PerfectBot::beforeFrame(MatchWorld& world, float dt) {
  ++frame_;
  view_.look(world, dt);
  ring_.look(world);
  const GameManager& gm = world.game();
  if (gm.isGameOver || !gm.canShoot || gm.BallsList.empty() || banned_.count(frame_) != 0) return;
  if (!view_.laneClear(0.f, kMargin, ring_, FieldView::PastTheTurn::Unknown)) return;
  world.TapToShoot();
  shots_.push_back(frame_);
}

}  // namespace vt::tune
