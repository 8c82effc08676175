#pragma once
// Makes any of the game's sounds from nothing but code.
#include "platform/audio/clip.hpp"

#include <optional>
#include <string_view>

namespace vt::sound_design {

/// The rate every sound is made at.
inline constexpr int kSampleRate = 44100;
/// Peak level of an effect: loud, with headroom so overlapping cues do not clip at once.
inline constexpr float kEffectPeak = 0.89f;

/// The named clip (effects mono, music stereo), made at `sampleRate`; nothing for a name that
/// is not one of the game's sounds. The same name always gives the same samples.
std::optional<audio::Clip> synthesise(std::string_view name, int sampleRate = kSampleRate);

}  // namespace vt::sound_design
