#pragma once
// The building blocks of the background tracks: a bar-and-step time grid and written patterns.
//
// A pattern is 16 characters, one per sixteenth note of a bar:
//   '.' nothing    'x' a hit    'X' an accented hit    'o' a soft (ghost) hit
// A bass pattern uses 'R' (root), 'O' (octave up) and 'F' (fifth) instead of hits, and an
// arpeggio pattern uses digits: 0, 1, 2 are the chord's notes, 3 and up the same an octave higher.
#include "platform/audio/synth/mix.hpp"
#include "platform/audio/synth/voice.hpp"

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace vt::audio::synth {

/// The time grid of a track: a tempo and a number of bars of four beats, 16 steps a bar.
struct Groove {
  /// Beats per minute.
  int bpm = 120;
  /// Bars in the loop.
  int bars = 8;
  /// Semitones every written note and chord is shifted by.
  double transpose = 0.0;

  /// Seconds per sixteenth note.
  double stepSeconds() const { return 15.0 / bpm; }
  /// Seconds from the loop start to `step` of `bar`.
  double at(int bar, int step) const { return (bar * 16 + step) * stepSeconds(); }
  /// Seconds in the whole loop.
  double loopSeconds() const { return at(bars, 0); }
};

/// How loud a pattern character plays (0 for a rest or an unknown character).
float accentOf(char symbol);

/// Calls `hit(seconds, accent, step)` for every hit of `pattern` in `bar`.
void playPattern(const Groove& groove, int bar, std::string_view pattern,
                 const std::function<void(double seconds, float accent, int step)>& hit);

/// A bass line: `voice` (its start, pitch and gate are set per note) plays the bar's `chord` root
/// in the octave above `floor` Hz, as the pattern says; each note holds for `gateSteps` steps.
void playBass(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
              const ToneDef& voice, double floor, double gateSteps);

/// Chord stabs: every hit plays the three chord notes (close voicing at or above `floor` Hz) with
/// `voice`, spread a little across the stereo field.
void playStabs(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
               const ToneDef& voice, double floor, double gateSteps);

/// An arpeggio over the chord, one note per digit of the pattern.
void playArpeggio(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
                  const ToneDef& voice, double floor, double gateSteps);

/// A melody written in eighth notes ("E5:2 G5:1 ..."), one line per bar; `legato` is the part of
/// each note's length that it is held for.
void playMelody(Mix& mix, const Groove& groove, std::span<const std::string_view> lines, const ToneDef& voice,
                double legato, int firstBar = 0, int lastBar = -1, double octaveShift = 0.0);

}  // namespace vt::audio::synth
