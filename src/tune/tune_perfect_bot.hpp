#pragma once
// The perfect bot: it knows the field to the end. Before a frame in which a shot might get
// through, it plays the shot out in a copy of the whole game (a forked process) and taps only
// when that ball scores, so it shoots at the first frame a shot gets through and never loses.
// A level it does not pass within its time is unwinnable.
#include "tune/tune_bot.hpp"
#include "tune/tune_field_view.hpp"

namespace vt::tune {

class PerfectBot : public Bot {
 public:
  explicit PerfectBot(const MatchWorld& world);

  void beforeFrame(MatchWorld& world, float dt) override;

 private:
  /// Plays a tap made now out in a forked copy of the process: true when that ball scores.
  bool scoresIfTappedNow(MatchWorld& world) const;

  FieldView view_;
};

}  // namespace vt::tune
