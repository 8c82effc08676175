// voltrane: the game, its headless driver and its inspection commands.
#include "app/data_paths.hpp"
#include "app/headless_command.hpp"
#include "app/levels_command.hpp"
#include "app/option_checks.hpp"
#include "app/prefs_command.hpp"
#include "tune/tune_command.hpp"
#include "platform/base/log.hpp"
#include "platform/services/local_date.hpp"
#include "platform/store/data_dir.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

// Gathers the places the assets and sounds may be in and leaves the choice between them to
// findDataPaths.
vt::app::DataPaths dataPaths(const char* argv0) {
  vt::app::DataPlaces places;
  places.executable = vt::app::runningExecutable(argv0);
  // A variable that is set but empty counts as not set, so it cannot turn the asset folder into an
  // empty path.
  if (const char* env = std::getenv("VOLTRANE_ASSETS"); env && *env) places.assetsOverride = env;
  places.buildAssets = VT_ASSET_DIR;
  places.buildSounds = VT_SOUND_DIR;
  return vt::app::findDataPaths(places);
}

constexpr const char* kHelpFooter = R"(
Environment:
  VOLTRANE_ASSETS   read scene.toml, the tables and the models from this folder
  XDG_DATA_HOME     the save lives in $XDG_DATA_HOME/voltrane (default ~/.local/share/voltrane)
  XDG_CONFIG_HOME   the window's size and place in $XDG_CONFIG_HOME/voltrane/window.toml
                    (default ~/.config/voltrane/window.toml)

Keys in the window: Space shoots; Tab, the arrows and Enter (or a game controller's D-pad
and A) work the buttons; Escape (B) goes back; F11 or Alt+Enter fullscreen. A script
(--script) holds one command a line: wait S, tap X Y, background S, click NAME, key NAME,
pad NAME, screenshot FILE, ui FILE, resize W H, quit; see the README or voltrane(6).)";

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Voltrane: a one-finger soccer game. Tap to shoot through the turning ring."};
  cli.set_version_flag("--version", std::string("voltrane ") + VT_VERSION, "Print the version and exit");
  cli.footer(kHelpFooter);
  cli.require_subcommand(0, 1);
  // Subcommands inherit this, so `voltrane prefs dump --data-dir D` reads the common options too.
  cli.fallthrough();

  vt::app::RunOptions run;
  std::string dataDir;
  cli.add_option("--data-dir", dataDir, "Where the save lives (default $XDG_DATA_HOME/voltrane)")
      ->check(CLI::Validator(vt::app::checkDataDir, "DIR"));
  cli.add_flag("--headless", run.headless, "Run without a window or sound");
  cli.add_option("--level", run.level, "Build this level at start, with shots allowed")
      ->check(CLI::Validator(vt::app::checkLevelNumber, "LEVEL"));
  cli.add_option("--script", run.script, "Script to run, headless or in the window")->check(CLI::ExistingFile);
  cli.add_option("--seconds", run.seconds, "Stop after this much game time")
      ->check(CLI::Validator(vt::app::checkRunSeconds, "SECONDS"));
  cli.add_option("--seed", run.seed, "Seed of the random generator")
      ->check(CLI::Validator(vt::app::checkSeed, "SEED"));
  auto* sizeOption = cli.add_option("--size", run.size, "Window size WxH (default 540x960, else as last closed)");
  cli.add_option("--lang", run.language, "Language for this run");
  cli.add_flag("--fullscreen", run.fullscreen, "Start in fullscreen");
  cli.add_option("--renderer", run.renderer,
                 "Window renderer: auto (GL on a GPU, else software), software, opengl or opengles2")
      ->check(CLI::IsMember({"auto", "software", "opengl", "opengles2"}));
  cli.add_option("--ads", run.ads, "Rewarded videos: normal, instant (loaded at once, short) or none")
      ->check(CLI::IsMember({"normal", "instant", "none"}));
  std::string today;
  cli.add_option("--today", today, "Play as if today were this date (YYYY-MM-DD)")
      ->check(CLI::Validator(
          [](std::string& text) {
            return vt::services::ParseIsoDate(text) ? std::string() : "not a date of the form YYYY-MM-DD: " + text;
          },
          "DATE"));

  auto* levels = cli.add_subcommand("levels", "Print the level table as played");
  bool raw = false;
  levels->add_flag("--raw", raw, "The generator's table alone, without the level data text");

  auto* level = cli.add_subcommand("level", "Print the table entry that level N plays");
  int levelNumber = 1;
  level->add_option("N", levelNumber, "Level number")->required();

  auto* tune = cli.add_subcommand("tune", "Bots play the levels headless; writes tune.tsv and tune.png");
  vt::app::TuneOptions tuneOptions;
  tune->add_option("--levels", tuneOptions.levels, "Levels to play, A-B (default 1-1200)");
  tune->add_option("--runs", tuneOptions.runs, "Human-like runs per level (default 20)")->check(CLI::PositiveNumber);
  tune->add_option("--seed", tuneOptions.seed, "Seed the runs' own seeds are made from (default 1)")
      ->check(CLI::Validator(vt::app::checkSeed, "SEED"));
  tune->add_option("--out", tuneOptions.out, "Folder of tune.tsv and tune.png (default tune)");
  tune->add_option("--jobs", tuneOptions.jobs, "Worker processes (default one per core)")->check(CLI::PositiveNumber);
  tune->add_option("--confirm", tuneOptions.confirmRuns,
                   "The levels a wall (a level where the curve breaks a criterion) rests on are played afresh, this many "
                   "runs each, before it stands (default 100; "
                   "0 or up to --runs: no second look)")
      ->check(CLI::NonNegativeNumber);
  tune->add_option("--practised", tuneOptions.practisedRuns, "Practised-bot runs per level (default 20, 0: none)")
      ->check(CLI::NonNegativeNumber);
  tune->add_flag("--check", tuneOptions.check, "Exit non-zero when the curve fails a criterion of docs/difficulty.md");

  auto* prefs = cli.add_subcommand("prefs", "Print or change the saved state");
  prefs->require_subcommand(1);
  auto* dump = prefs->add_subcommand("dump", "Every stored key, its type and its value");
  auto* get = prefs->add_subcommand("get", "The value of one key, or its default");
  std::string key;
  get->add_option("KEY", key, "The key")->required();
  auto* set = prefs->add_subcommand("set", "Store a value the key's type and range take");
  std::string value;
  set->add_option("KEY", key, "The key")->required();
  set->add_option("VALUE", value, "The value")->required();

  CLI11_PARSE(cli, argc, argv);
  // The daily reward reads the date through this, once per run.
  std::optional<vt::services::FixedLocalDate> fixedToday;
  if (!today.empty()) {
    fixedToday.emplace(*vt::services::ParseIsoDate(today));
    vt::services::registerLocalDate(&*fixedToday);
  }
  run.sizeGiven = sizeOption->count() > 0;
  run.dataDir = dataDir.empty() ? vt::defaultDataDir() : std::filesystem::path(dataDir);
  const vt::app::DataPaths paths = dataPaths(argv[0]);
  run.assetDir = paths.assets;
  run.soundDir = paths.sounds;

  try {
    // Inspection commands print plain data; the engine log would only get in the way.
    if (*levels) {
      vt::log::setStdoutEnabled(false);
      return vt::app::printLevels(run.assetDir, raw, std::cout);
    }
    if (*level) {
      vt::log::setStdoutEnabled(false);
      return vt::app::printLevel(run.assetDir, levelNumber, std::cout, std::cerr);
    }
    if (*tune) {
      tuneOptions.assetDir = run.assetDir;
      return vt::app::runTune(tuneOptions, std::cout, std::cerr);
    }
    if (*dump) {
      vt::log::setStdoutEnabled(false);
      return vt::app::dumpPrefs(run.dataDir, std::cout, std::cerr);
    }
    if (*get) {
      vt::log::setStdoutEnabled(false);
      return vt::app::getPref(run.dataDir, run.assetDir, key, std::cout, std::cerr);
    }
    if (*set) {
      vt::log::setStdoutEnabled(false);
      return vt::app::setPref(run.dataDir, run.assetDir, key, value, std::cerr);
    }
    return vt::app::runGame(run);
  } catch (const std::exception& e) {
    std::cerr << "voltrane: " << e.what() << '\n';
    return 1;
  }
}
