#pragma once
// The two background tracks. Each is rendered into a looped mix exactly one loop long, so notes
// and echoes that ring past the end carry on at the start and the loop has no seam.
#include "platform/audio/synth/arrangement.hpp"
#include "platform/audio/synth/mix.hpp"

namespace vt::sound_design {

using audio::synth::Groove;
using audio::synth::Mix;

/// The normal track's grid: 126 beats a minute, so a beat is exactly 21000 frames at 44.1 kHz.
inline constexpr Groove kNormalGroove{.bpm = 126, .bars = 12, .transpose = 0.0};
/// The super track's grid: faster and a whole tone higher (17640 frames a beat at 44.1 kHz).
inline constexpr Groove kSuperGroove{.bpm = 150, .bars = 12, .transpose = 2.0};

/// The everyday track: bouncy drums, a root-and-octave bass, off-beat chord stabs and a whistled
/// square-wave tune with echoes.
Mix normalMusic(int sampleRate);
/// The super-ball track: the same tune over four-on-the-floor drums, sixteenth hats, a pumping
/// bass, a running arpeggio and a detuned saw lead, with a riser into the loop point.
Mix superMusic(int sampleRate);

}  // namespace vt::sound_design
