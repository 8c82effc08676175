#pragma once
// Note names and short written melodies.
#include <string_view>
#include <vector>

namespace vt::audio::synth {

/// Frequency of a note name like "A4", "C#5" or "Bb3" (equal temperament, A4 = 440 Hz); 0 for a
/// name that is not a note.
double noteFrequency(std::string_view name);

/// One note of a written line; a rest has frequency 0.
struct WrittenNote {
  /// Pitch in Hz, 0 for a rest.
  double frequency = 0.0;
  /// Start, in steps from the start of the line.
  int step = 0;
  /// Length in steps.
  int steps = 1;
};

/// Reads a line of space-separated "name:steps" tokens ("E5:2 G5:1 r:1"), each note starting where
/// the one before ends; `transpose` shifts every note by semitones. A token without ":" lasts one step.
std::vector<WrittenNote> parseLine(std::string_view line, double transpose = 0.0);

/// The notes of a chord symbol like "C", "Am" or "F#m" as frequencies of a close triad whose lowest
/// note is at or above `floor` Hz; empty for an unknown symbol.
std::vector<double> chordTones(std::string_view symbol, double floor, double transpose = 0.0);
/// The root of a chord symbol in the octave starting at `floor` Hz.
double chordRoot(std::string_view symbol, double floor, double transpose = 0.0);

}  // namespace vt::audio::synth
