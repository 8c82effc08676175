#pragma once
// The human-like bot: it looks at the field every so often, and when the lane looks clear a
// reaction from now (the ring turning on as it saw it turn), it decides to shoot. The tap lands
// a reaction later that is drawn afresh for every shot, so it can come early or late. Practised,
// it knows how the turn in progress goes on instead of guessing it turns on at the speed seen.
#include "tune/tune_bot.hpp"
#include "tune/tune_bot_settings.hpp"
#include "tune/tune_field_view.hpp"
#include "tune/tune_ring_forecast.hpp"
#include "platform/base/random.hpp"

#include <cstdint>

namespace vt::tune {

class HumanBot : public Bot {
 public:
  /// `seed` draws the reactions; the game's own generator is left alone.
  HumanBot(const MatchWorld& world, const HumanSettings& settings, std::uint64_t seed, bool practised = false);

  void beforeFrame(MatchWorld& world, float dt) override;

 private:
  /// A reaction time: normal about the mean, within three spreads and never below 0.1 s.
  float drawReaction();

  HumanSettings settings_;
  FieldView view_;
  Random random_;
  bool practised_ = false;
  RingForecast ring_;
  double now_ = 0;
  double nextLook_ = 0;
  /// When the decided tap lands; negative while nothing is decided.
  double tapAt_ = -1;
};

}  // namespace vt::tune
