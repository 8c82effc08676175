// The bots play the shipped levels through the real match: the perfect one wins every level of a
// sample, the human-like one loses some, and a run repeats exactly from its seed.
#include "tune/tune_bot_settings.hpp"
#include "tune/tune_level_run.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vt::tune {
namespace {

TuneSettings shippedSettings() {
  return ReadTuneSettings(ConfigReader::load(std::string(VT_ASSET_DIR) + "/scene.toml"));
}

RunResult play(int level, BotKind bot, std::uint64_t seed) {
  log::setStdoutEnabled(false);
  return PlayRun({VT_ASSET_DIR, level, seed, bot, shippedSettings()});
}

TEST(TuneBots, ThePerfectBotWinsASampleOfLevels) {
  // No defenders, the first swaying level, a keeper, the first yoyo level, the last entry.
  for (int level : {1, 6, 10, 55, 230, 601, 1200}) {
    const RunResult r = play(level, BotKind::Perfect, RunSeed(7, level, 0, BotKind::Perfect));
    EXPECT_TRUE(r.passed) << "level " << level << " after " << r.seconds << " s";
  }
}

TEST(TuneBots, TheHumanLikeBotPassesAnEmptyRingAndMissesSomeOfAHardLevel) {
  EXPECT_TRUE(play(1, BotKind::Human, 3).passed);
  // Level 100 is shaped to pass a little over half the runs (docs/difficulty.md).
  int passes = 0;
  int shotsWhenLost = 0;
  for (int run = 0; run < 12; ++run) {
    const RunResult r = play(100, BotKind::Human, RunSeed(3, 100, run, BotKind::Human));
    passes += r.passed ? 1 : 0;
    if (!r.passed) shotsWhenLost += r.shots;
  }
  EXPECT_GT(passes, 0);
  EXPECT_LT(passes, 12);
  // A loss is a ball that hit someone, not a bot that gave up without shooting.
  EXPECT_GT(shotsWhenLost, 0);
}

TEST(TuneBots, ARunRepeatsFromItsSeedAndDiffersWithAnother) {
  const RunResult a = play(12, BotKind::Human, 99);
  const RunResult b = play(12, BotKind::Human, 99);
  EXPECT_EQ(a.passed, b.passed);
  EXPECT_EQ(a.seconds, b.seconds);
  EXPECT_EQ(a.shots, b.shots);
  bool differs = false;
  for (std::uint64_t seed = 100; seed < 106 && !differs; ++seed) differs = play(12, BotKind::Human, seed).seconds != a.seconds;
  EXPECT_TRUE(differs);
  EXPECT_NE(RunSeed(1, 12, 0, BotKind::Human), RunSeed(1, 12, 1, BotKind::Human));
  EXPECT_NE(RunSeed(1, 12, 0, BotKind::Human), RunSeed(1, 12, 0, BotKind::Perfect));
}

TEST(TuneSettingsFile, BadValuesNameTheirKey) {
  const std::string good =
      "[tune]\ngive_up_seconds = 60.0\nperfect_give_up_seconds = 90.0\n"
      "[tune.human]\nreaction_seconds = 0.25\nreaction_spread_seconds = 0.05\nmargin = 0.3\nlook_seconds = 0.05\n";
  const TuneSettings s = ReadTuneSettings(ConfigReader::parse(good, "scene.toml"));
  EXPECT_FLOAT_EQ(s.human.reactionSeconds, 0.25f);
  EXPECT_FLOAT_EQ(s.giveUpSeconds, 60.f);
  struct Case {
    std::string from, to, key;
  };
  const Case cases[] = {
      {"reaction_spread_seconds = 0.05", "reaction_spread_seconds = 0.3", "tune.human.reaction_spread_seconds"},
      {"margin = 0.3", "margin = -1.0", "tune.human.margin"},
      {"look_seconds = 0.05", "", "tune.human.look_seconds"},
      {"give_up_seconds = 60.0\n", "give_up_seconds = 0\n", "tune.give_up_seconds"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      ReadTuneSettings(ConfigReader::parse(text, "scene.toml"));
      ADD_FAILURE() << c.key << " was taken";
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vt::tune
