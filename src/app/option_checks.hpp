#pragma once
// Checks of the command-line values that CLI11's own would let through or word badly: each gives
// the message for a refused value, or "" for one taken.
#include "platform/engine/script.hpp"

#include <string>

namespace vt::app {

/// The longest run the command line may ask for, in seconds of game time: a script's longest wait.
inline constexpr double kMaxRunSeconds = kMaxScriptSeconds;

/// `--level`: a whole number from 1 to the largest int.
std::string checkLevelNumber(const std::string& text);
/// `--seconds`: a finite number of seconds above 0, at most kMaxRunSeconds.
std::string checkRunSeconds(const std::string& text);
/// `--seed`: a whole number from 0 to the largest 64-bit one, in plain decimal; a sign or a
/// larger number would otherwise wrap into another seed and play another game.
std::string checkSeed(const std::string& text);
/// `--data-dir`: a folder name; an empty one would fall back on the real save.
std::string checkDataDir(const std::string& text);

}  // namespace vt::app
