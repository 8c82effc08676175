#pragma once
// The names of every sound the game plays.
#include <array>
#include <string_view>

namespace vt::sound_design {

/// The effect clips, in the order the effects player lists them.
inline constexpr std::array<std::string_view, 10> kEffectClipNames = {
    "pass", "fail", "Button", "Getcoin", "Getcard", "Hit", "Skinunlock", "Skinupgrade", "SuperHit", "SuperHitPerson"};

/// The two background tracks.
inline constexpr std::array<std::string_view, 2> kMusicClipNames = {"NormalBGM", "SuperBGM"};

/// Effects first, then music.
inline constexpr std::array<std::string_view, 12> kAllClipNames = {
    "pass",       "fail",        "Button",   "Getcoin",        "Getcard",   "Hit",
    "Skinunlock", "Skinupgrade", "SuperHit", "SuperHitPerson", "NormalBGM", "SuperBGM"};

}  // namespace vt::sound_design
