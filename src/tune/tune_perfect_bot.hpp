#pragma once
// The perfect bot: it knows the field exactly. It taps when the lane is clear all the way through
// the ring as the turn in progress will move it, with no room asked beyond touching. Sway is
// guessed on as last seen, so a shot can still be wrong: the run is then played again from the
// start (the same seed gives the same world) with that shot's frame left out, until it wins, runs
// out of time, or of replays. A level it does not pass so is unwinnable.
#include "tune/tune_bot.hpp"
#include "tune/tune_field_view.hpp"
#include "tune/tune_ring_forecast.hpp"

#include <set>
#include <vector>

namespace vt::tune {

class PerfectBot : public Bot {
 public:
  /// `banned`: frames (counted from the level's start) not to shoot at, found by earlier plays;
  /// the frame of every shot goes to `shots`, which outlives the bot.
  PerfectBot(const MatchWorld& world, const std::set<long>& banned, std::vector<long>& shots);

  void beforeFrame(MatchWorld& world, float dt) override;

 private:
  FieldView view_;
  RingForecast ring_;
  const std::set<long>& banned_;
  std::vector<long>& shots_;
  long frame_ = 0;
};

}  // namespace vt::tune
