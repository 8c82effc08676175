#pragma once
// The two background tracks. Each is rendered into a looped mix exactly one loop long, so notes
// and echoes that ring past the end carry on at the start and the loop has no seam. A loop plays
// the twelve-bar tune several times over, each pass arranged differently, so it runs past a
// minute before anything repeats; every part sits at its own place across the stereo field.
#include "platform/audio/synth/arrangement.hpp"
#include "platform/audio/synth/mix.hpp"

namespace vt::sound_design {

using audio::synth::Groove;
using audio::synth::Mix;

/// Bars of the tune; a loop plays it once per pass.
inline constexpr int kPhraseBars = 12;
/// The normal track's grid: 126 beats a minute, so a beat is exactly 21000 frames at 44.1 kHz;
/// three passes, 68.6 s.
inline constexpr Groove kNormalGroove{.bpm = 126, .bars = 3 * kPhraseBars, .transpose = 0.0};
/// The super track's grid: faster and a whole tone higher (17640 frames a beat at 44.1 kHz);
/// four passes, 76.8 s.
inline constexpr Groove kSuperGroove{.bpm = 150, .bars = 4 * kPhraseBars, .transpose = 2.0};

/// The everyday track: bouncy drums, a root-and-octave bass, off-beat chord stabs and a whistled
/// square-wave tune with echoes.
Mix normalMusic(int sampleRate);
/// The super-ball track: the same tune over four-on-the-floor drums, sixteenth hats, a pumping
/// bass, a running arpeggio and a detuned saw lead, with a riser into the loop point.
Mix superMusic(int sampleRate);

}  // namespace vt::sound_design
