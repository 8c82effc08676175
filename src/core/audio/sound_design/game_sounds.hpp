#pragma once
// The game's sounds as the clip library takes them: every name, the synthesiser behind them, and
// where the build leaves their files.
#include "platform/audio/clip_catalogue.hpp"

#include <filesystem>

namespace vt::sound_design {

/// Every sound of the game, effects then music, made by synthesise() when its file is missing.
audio::ClipCatalogue gameSounds();

/// Where the build writes the game's sound files.
std::filesystem::path builtSoundDirectory();

}  // namespace vt::sound_design
