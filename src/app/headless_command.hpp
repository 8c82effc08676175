#pragma once
// Starting the game: in a window, or headless with a script.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vt::app {

struct RunOptions {
  bool headless = false;
  std::optional<int> level;
  std::string script;
  std::optional<double> seconds;
  std::uint64_t seed = 1;
  std::string size = "540x960";
  /// The size was given on the command line, so it wins over the remembered one.
  bool sizeGiven = false;
  std::string language;
  /// How the rewarded videos behave: "normal", "instant" or "none".
  std::string ads = "normal";
  bool fullscreen = false;
  /// The window's renderer: "auto" or one of SDL's drivers (see renderer_choice.hpp).
  std::string renderer = "auto";
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  /// The built sounds; empty for the build tree's.
  std::filesystem::path soundDir;
};

/// Parses "WxH"; throws std::invalid_argument naming the text otherwise.
std::pair<int, int> parseWindowSize(const std::string& text);

/// The exit code of a game started on a data folder another game is playing from.
inline constexpr int kExitSaveInUse = 3;

/// Runs the game as the options say; returns the exit code. Holds the data folder's lock while
/// it runs; a folder in use stops it with kExitSaveInUse.
int runGame(const RunOptions& options);

}  // namespace vt::app
