#include "tune/tune_bot_settings.hpp"

#include "platform/engine/config_reader.hpp"

namespace vt::tune {

TuneSettings ReadTuneSettings(const ConfigReader& scene) {
  const ConfigReader tune = scene.section("tune");
  const ConfigReader human = tune.section("human");
  TuneSettings s;
  s.human.reactionSeconds = human.getPositive("reaction_seconds");
  s.human.reactionSpreadSeconds = human.getFloat("reaction_spread_seconds");
  if (s.human.reactionSpreadSeconds < 0.f || s.human.reactionSpreadSeconds >= s.human.reactionSeconds) {
    human.fail("reaction_spread_seconds", "a number from 0 up to below reaction_seconds");
  }
  s.human.margin = human.getFloat("margin");
  if (s.human.margin < 0.f) human.fail("margin", "a number of 0 or more");
  s.human.lookSeconds = human.getPositive("look_seconds");
  s.giveUpSeconds = tune.getPositive("give_up_seconds");
  s.perfectGiveUpSeconds = tune.getPositive("perfect_give_up_seconds");
  return s;
}

}  // namespace vt::tune
