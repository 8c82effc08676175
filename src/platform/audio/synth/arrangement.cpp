/*
 * Turns written patterns, chords and melody lines into timed notes in a Mix. playPattern() walks
 * the steps of a bar and calls back for those that sound; the bass, stab and arpeggio players then
 * copy the given voice, set its timing, pitch and level, and render it. playMelody() bypasses
 * patterns and places parsed notes on an eighth-note grid.
 */
#include "platform/audio/synth/arrangement.hpp"

#include "platform/audio/synth/notes.hpp"

#include <cmath>

namespace vt::audio::synth {

float accentOf(char symbol) {
  switch (symbol) {
    case 'x':
    case 'R':
    case 'O':
    case 'F':
      return 1.0f;
    case 'X':
      return 1.3f;
    case 'o':
      return 0.55f;
    default:
      return symbol >= '0' && symbol <= '9' ? 1.0f : 0.0f;
  }
}

void playPattern(const Groove& groove, int bar, std::string_view pattern,
                 const std::function<void(double, float, int)>& hit) {
  // A short pattern leaves the rest of the bar silent, and characters past the sixteenth are
  // ignored. At 120 bpm a step is 0.125 s, so bar 1, step 4 falls at 20 * 0.125 = 2.5 s.
  for (std::size_t step = 0; step < pattern.size() && step < 16; ++step) {
    const float accent = accentOf(pattern[step]);
    if (accent > 0.0f) hit(groove.at(bar, static_cast<int>(step)), accent, static_cast<int>(step));
  }
}

void playBass(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
              const ToneDef& voice, double floor, double gateSteps) {
  const double root = chordRoot(chord, floor, groove.transpose);
  playPattern(groove, bar, pattern, [&](double seconds, float accent, int step) {
    const char symbol = pattern[static_cast<std::size_t>(step)];
    ToneDef note = voice;
    note.start = seconds;
    note.gate = gateSteps * groove.stepSeconds();
    // Every other sounding symbol plays the root, so 'X' and 'o' give a loud or soft root. From a
    // root of 110 Hz, 'O' gives 220 Hz.
    note.frequency = symbol == 'O' ? root * 2.0 : symbol == 'F' ? transposed(root, 7.0) : root;
    note.gain = voice.gain * accent;
    render(mix, note);
  });
}

void playStabs(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
               const ToneDef& voice, double floor, double gateSteps) {
  const std::vector<double> tones = chordTones(chord, floor, groove.transpose);
  playPattern(groove, bar, pattern, [&](double seconds, float accent, int) {
    for (std::size_t i = 0; i < tones.size(); ++i) {
      ToneDef note = voice;
      note.start = seconds;
      note.gate = gateSteps * groove.stepSeconds();
      note.frequency = tones[i];
      note.gain = voice.gain * accent;
      // Three notes land at -0.3, 0 and +0.3 around the voice's own position.
      note.pan = voice.pan + 0.3f * (static_cast<float>(i) - 1.0f);
      render(mix, note);
    }
  });
}

void playArpeggio(Mix& mix, const Groove& groove, int bar, std::string_view chord, std::string_view pattern,
                  const ToneDef& voice, double floor, double gateSteps) {
  const std::vector<double> tones = chordTones(chord, floor, groove.transpose);
  if (tones.empty()) return;
  playPattern(groove, bar, pattern, [&](double seconds, float accent, int step) {
    const int degree = pattern[static_cast<std::size_t>(step)] - '0';
    ToneDef note = voice;
    note.start = seconds;
    note.gate = gateSteps * groove.stepSeconds();
    // Integer division picks the octave: for a three-note chord, digit 4 takes tones[1] and
    // doubles its frequency once.
    note.frequency = tones[static_cast<std::size_t>(degree) % tones.size()] * std::exp2(degree / 3);
    note.gain = voice.gain * accent;
    note.pan = step % 2 == 0 ? voice.pan - 0.35f : voice.pan + 0.35f;
    render(mix, note);
  });
}

void playMelody(Mix& mix, const Groove& groove, std::span<const std::string_view> lines, const ToneDef& voice,
                double legato, int firstBar, int lastBar, double octaveShift) {
  // A negative lastBar means through the last line.
  const int last = lastBar < 0 ? static_cast<int>(lines.size()) - 1 : lastBar;
  const double eighth = 2.0 * groove.stepSeconds();
  for (int bar = firstBar; bar <= last && bar < static_cast<int>(lines.size()); ++bar) {
    for (const WrittenNote& written : parseLine(lines[static_cast<std::size_t>(bar)], groove.transpose + 12.0 * octaveShift)) {
      // Skipping a silent entry shifts nothing, as each note carries its own step within the bar.
      if (written.frequency <= 0.0) continue;
      ToneDef note = voice;
      note.start = groove.at(bar, 0) + written.step * eighth;
      // At 120 bpm an eighth lasts 0.25 s, so a note of 2 eighths with legato 0.9 is held for 0.45
      // s.
      note.gate = written.steps * eighth * legato;
      note.frequency = written.frequency;
      render(mix, note);
    }
  }
}

}  // namespace vt::audio::synth
