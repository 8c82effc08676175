// The bots play the shipped levels through the real match: the perfect one wins every level of a
// sample, the human-like one loses some, and a run repeats exactly from its seed.
#include "tune/tune_bot_settings.hpp"
#include "tune/tune_level_run.hpp"
#include "tune/tune_ring_forecast.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/scene/game_object.hpp"
#include "testkit/temp_dir.hpp"
#include "tune_test_assets.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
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

TEST(TuneBots, TheForecastKnowsWhereTheTurnInProgressTakesTheRing) {
  log::setStdoutEnabled(false);
  // Curves of different shapes: a gentle one, a bouncing one, a sharp end, both directions.
  for (int level : {55, 64, 230, 601}) {
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.seed = 3;
    MatchWorld world(def);
    world.StartLevel(level);
    RingForecast ring;
    constexpr int kAhead = 18;
    const float ahead = static_cast<float>(kAhead * MatchWorld::kFrameSeconds);
    struct Guess {
      int frame;
      double from;
      float turn;
    };
    std::deque<Guess> guesses;
    double turned = 0;
    float last = world.game().container->eulerAngleZ();
    int checked = 0;
    double worst = 0;
    for (int frame = 0; frame < 2400; ++frame) {
      const float now = world.game().container->eulerAngleZ();
      turned += std::remainder(static_cast<double>(now) - last, 360.0);
      last = now;
      ring.look(world);
      if (auto turn = ring.turnBy(ahead)) guesses.push_back({frame, turned, *turn});
      while (!guesses.empty() && guesses.front().frame + kAhead == frame) {
        const double actual = (turned - guesses.front().from) * M_PI / 180.0;
        worst = std::max(worst, std::abs(actual - guesses.front().turn));
        ++checked;
        guesses.pop_front();
      }
      world.RunFrames(1);
    }
    EXPECT_GT(std::abs(turned), 300.0) << "level " << level << ": the ring hardly turned " << turned;
    EXPECT_GT(checked, 1200) << "level " << level << ": the forecast rarely knew the turn";
    EXPECT_LT(worst, 0.01) << "level " << level << " turned " << worst << " rad away from the forecast";
  }
}

// The shipped assets with one level's row replaced.
std::filesystem::path assetsWithRow(const std::filesystem::path& dir, int level, const std::string& row) {
  return AssetsWithLevelRows(dir, [&](int n, const std::string& shipped) { return n == level ? row : shipped; });
}

TEST(TuneBots, ThePractisedBotPassesWhereTheFirstTryMisreadsTheRing) {
  // Five defenders, odd: the first-try bot's straight-line guess is caught out by the curve.
  testkit::TempDir dir;
  const std::filesystem::path assets = assetsWithRow(dir.path(), 177, "177\t2\t5\t0\t0");
  const TuneSettings settings = shippedSettings();
  int firstTry = 0, practised = 0;
  for (int run = 0; run < 10; ++run) {
    firstTry += PlayRun({assets, 177, RunSeed(2, 177, run, BotKind::Human), BotKind::Human, settings}).passed;
    practised += PlayRun({assets, 177, RunSeed(2, 177, run, BotKind::Practised), BotKind::Practised, settings}).passed;
  }
  EXPECT_LE(firstTry, 5);
  EXPECT_GE(practised, 8);
  EXPECT_GE(practised, firstTry + 4);
}

TEST(TuneBots, ThePerfectBotPlaysAgainWithoutTheShotThatMissed) {
  // Three balls past five swaying defenders: at this seed its first shot meets a defender the
  // sway brought back into the lane.
  log::setStdoutEnabled(false);
  testkit::TempDir dir;
  const std::filesystem::path assets = assetsWithRow(dir.path(), 130, "130\t3\t5\t1\t0");
  const RunResult r = PlayRun({assets, 130, RunSeed(5, 130, 0, BotKind::Perfect), BotKind::Perfect, shippedSettings()});
  EXPECT_TRUE(r.passed);
  EXPECT_GT(r.plays, 1);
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
