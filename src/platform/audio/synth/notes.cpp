/*
 * Turns written pitch text into frequencies in hertz. Note names and chord symbols both open with
 * a letter and an optional accidental, which become a semitone offset from C; what follows is read
 * as an octave number or a chord quality. Text that names no pitch gives 0 or an empty list.
 */
#include "platform/audio/synth/notes.hpp"

#include "platform/audio/synth/oscillator.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace vt::audio::synth {
namespace {

// Semitones of the letter above C, and how many characters the pitch class took.
std::optional<std::pair<int, std::size_t>> pitchClass(std::string_view name) {
  if (name.empty()) return std::nullopt;
  constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  // An accidental can push this outside 0..11 ("Cb" gives -1, "B#" gives 12); the result is still
  // the right pitch because callers add it to a MIDI number.
  int semitone = kLetters[letter - 'A'];
  std::size_t used = 1;
  if (name.size() > 1 && name[1] == '#') {
    ++semitone;
    ++used;
  } else if (name.size() > 1 && name[1] == 'b') {
    --semitone;
    ++used;
  }
  return std::pair{semitone, used};
}

double frequencyOfMidi(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace

double noteFrequency(std::string_view name) {
  const auto pitch = pitchClass(name);
  if (!pitch) return 0.0;
  const std::string_view octaveText = name.substr(pitch->second);
  int octave = 0;
  const auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
  // The octave must use up all the remaining text, so a bare "A" or "A4x" is rejected.
  if (error != std::errc{} || end != octaveText.data() + octaveText.size()) return 0.0;
  // "A4" gives 12 * (4 + 1) + 9 = 69, which is 440 Hz.
  return frequencyOfMidi(12.0 * (octave + 1) + pitch->first);
}

std::vector<WrittenNote> parseLine(std::string_view line, double transpose) {
  std::vector<WrittenNote> notes;
  int step = 0;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view token = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (token.empty()) continue;
    const std::size_t colon = token.find(':');
    const std::string_view name = token.substr(0, colon);
    int steps = 1;
    if (colon != std::string_view::npos) {
      const std::string_view count = token.substr(colon + 1);
      // A count that cannot be read leaves the default, so "E5:" lasts one step.
      std::from_chars(count.data(), count.data() + count.size(), steps);
    }
    const double frequency = name == "r" ? 0.0 : noteFrequency(name);
    // An unknown name becomes a rest but keeps its length, so later notes stay in time.
    notes.push_back({frequency > 0.0 ? transposed(frequency, transpose) : 0.0, step, steps});
    step += steps;
  }
  return notes;
}

double chordRoot(std::string_view symbol, double floor, double transpose) {
  const auto pitch = pitchClass(symbol);
  if (!pitch) return 0.0;
  double root = transposed(frequencyOfMidi(pitch->first), transpose);  // octave -1
  while (root < floor * 0.9999) root *= 2.0;
  return root;
}

std::vector<double> chordTones(std::string_view symbol, double floor, double transpose) {
  const auto pitch = pitchClass(symbol);
  if (!pitch) return {};
  const bool minor = symbol.substr(pitch->second).starts_with('m');
  const double root = transposed(frequencyOfMidi(pitch->first), transpose);
  std::vector<double> tones;
  for (double interval : {0.0, minor ? 3.0 : 4.0, 7.0}) {
    // Each tone climbs by octaves on its own, so the root need not end up lowest: "C" with a floor
    // of 300 Hz gives C5, E4 and G4.
    double tone = transposed(root, interval);
    while (tone < floor * 0.9999) tone *= 2.0;
    tones.push_back(tone);
  }
  return tones;
}

}  // namespace vt::audio::synth
