#include "core/audio/sound_design/tracks.hpp"

#include "platform/audio/synth/drums.hpp"
#include "platform/audio/synth/space.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vt::sound_design {

using namespace audio::synth;

namespace {

// One chord and one melody line per bar; the tune is written in C major, in eighth notes.
constexpr std::array<std::string_view, 12> kChords = {"C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G"};
constexpr std::array<std::string_view, 12> kTune = {
    "E5:2 G5:1 E5:1 D5:2 C5:2",       "D5:2 G5:1 D5:1 B4:2 G4:2",  "C5:2 E5:1 A5:1 G5:2 E5:2",
    "F5:3 E5:1 D5:2 C5:2",            "E5:2 G5:1 E5:1 C6:2 G5:2",  "B5:2 A5:1 G5:1 D5:2 G5:2",
    "A5:2 G5:1 F5:1 E5:2 C5:2",       "D5:4 G4:2 B4:2",            "A4:1 C5:1 E5:1 A5:1 G5:2 E5:2",
    "F5:1 E5:1 F5:1 A5:1 G5:2 F5:2",  "E5:2 C5:1 E5:1 G5:2 E5:2",  "D5:2 E5:1 D5:1 B4:2 G4:2"};

// The chord of any bar of a loop, whichever pass it is in.
std::string_view chordAt(int bar) { return kChords[static_cast<std::size_t>(bar % kPhraseBars)]; }
int passOf(int bar) { return bar / kPhraseBars; }
// The bar's place in its pass.
int barInPass(int bar) { return bar % kPhraseBars; }

// The tune written out once per pass, so a melody can be played over any bars of the loop.
std::vector<std::string_view> tuneFor(const Groove& groove) {
  std::vector<std::string_view> lines;
  for (int bar = 0; bar < groove.bars; ++bar) lines.push_back(kTune[static_cast<std::size_t>(barInPass(bar))]);
  return lines;
}

// Plays the tune over bars [first, last] of pass `pass` (bars counted within the pass).
void tunePhrase(Mix& mix, const Groove& groove, const std::vector<std::string_view>& tune, const ToneDef& voice,
                double legato, int pass, int first, int last, double octave = 0.0) {
  playMelody(mix, groove, tune, voice, legato, pass * kPhraseBars + first, pass * kPhraseBars + last, octave);
}

// Delays one side of a part by a few milliseconds (wrapping round the loop): the ear hears it
// wide rather than twice, which a pan alone cannot do for a part that also sits in the middle.
void widen(Mix& part, double seconds, bool delayRight) {
  std::vector<float>& side = delayRight ? part.right() : part.left();
  const auto shift = static_cast<std::size_t>(seconds * part.sampleRate());
  if (shift == 0 || shift >= side.size()) return;
  std::rotate(side.rbegin(), side.rbegin() + static_cast<std::ptrdiff_t>(shift), side.rend());
}

Mix loopFor(const Groove& groove, int sampleRate) {
  return Mix::ofSeconds(sampleRate, groove.loopSeconds(), true);
}

void master(Mix& mix, float knee, float level) {
  mix.normalise(1.0f);
  mix.softLimit(knee);
  mix.normalise(level);
}

void normalDrums(Mix& mix, const Groove& groove) {
  for (int bar = 0; bar < groove.bars; ++bar) {
    const int pass = passOf(bar);
    // Each pass ends on a fill, the last one on the longest.
    const bool fill = barInPass(bar) == kPhraseBars - 1;
    const bool lastFill = bar == groove.bars - 1;
    const std::string_view kick = fill        ? "x.......x......."
                                  : pass == 1 ? "x.....x.x.x....."
                                  : pass == 2 ? "x...x...x...x..."
                                              : "x.......x.x.....";
    playPattern(groove, bar, kick, [&](double t, float accent, int) {
      render(mix, KickDef{.start = t, .decay = 0.28, .click = 0.2f, .gain = 0.6f * accent});
    });
    const std::string_view snare = lastFill ? "....x...xoxoxxXX" : fill ? "....x.......xoxX" : "....x.......x...";
    playPattern(groove, bar, snare, [&](double t, float accent, int step) {
      render(mix, SnareDef{.start = t, .gain = 0.3f * accent, .pan = -0.08f, .seed = 7u + static_cast<unsigned>(step)});
    });
    // The hats tick right; in the middle pass they run in sixteenths.
    const std::string_view hats = pass == 1 ? "xoooxoooxoooxooo" : "x.o.x.o.x.o.x.o.";
    playPattern(groove, bar, hats, [&](double t, float accent, int step) {
      render(mix, HatDef{.start = t, .gain = 0.07f * accent, .pan = 0.55f, .seed = 11u + static_cast<unsigned>(step)});
    });
    if (bar % 2 == 1 && !fill) {
      playPattern(groove, bar, "..............x.", [&](double t, float accent, int) {
        render(mix, HatDef{.start = t, .decay = 0.22, .gain = 0.07f * accent, .pan = -0.55f, .seed = 29});
      });
    }
    // A shaker on the left answers the hats from the second pass on.
    if (pass >= 1) {
      playPattern(groove, bar, "..o...o...o...o.", [&](double t, float accent, int step) {
        render(mix, HatDef{.start = t, .decay = 0.06, .gain = 0.05f * accent, .pan = -0.65f, .seed = 130u + static_cast<unsigned>(step)});
      });
    }
  }
}

Mix normalBand(const Groove& groove, int sampleRate) {
  Mix band = loopFor(groove, sampleRate);
  const ToneDef bassBody{.wave = Wave::Triangle,
                         .envelope = {.attack = 0.004, .decay = 0.2, .sustain = 0.6, .release = 0.05},
                         .gain = 0.24f};
  const ToneDef bassEdge{.wave = Wave::Saw,
                         .envelope = {.attack = 0.004, .decay = 0.15, .sustain = 0.4, .release = 0.05},
                         .lowPass = {.from = 1300.0, .to = 400.0},
                         .gain = 0.12f};
  ToneDef pad{.envelope = {.attack = 0.25, .decay = 0.5, .sustain = 0.8, .release = 0.3}, .gain = 0.03f};
  for (int bar = 0; bar < groove.bars; ++bar) {
    const std::string_view chord = chordAt(bar);
    const int pass = passOf(bar);
    // The bass walks up to the fifth in the middle pass and drives in octaves in the last.
    const std::string_view line = pass == 1 ? "R.R.F.R.R.O.F.R." : pass == 2 ? "R.O.R.O.R.O.R.O." : "R.R.O.R.R.R.O.R.";
    for (const ToneDef& bass : {bassBody, bassEdge}) playBass(band, groove, bar, chord, line, bass, 65.0, 1.6);
    // The pad leans left and right by turns, bar by bar.
    pad.pan = bar % 2 == 0 ? -0.65f : 0.65f;
    playStabs(band, groove, bar, chord, "x...............", pad, 196.0, 15.0);
  }
  return band;
}

Mix normalChords(const Groove& groove, int sampleRate) {
  Mix chords = loopFor(groove, sampleRate);
  const ToneDef stab{.wave = Wave::Square,
                     .pulseWidth = 0.35,
                     .envelope = percussive(0.14, 0.003),
                     .lowPass = {.from = 2800.0, .to = 1200.0},
                     .gain = 0.05f};
  for (int bar = 0; bar < groove.bars; ++bar) {
    // Off-beat stabs on the left; the last pass doubles them up.
    const std::string_view pattern = passOf(bar) == 2 ? "..x.x.x...x.x.x." : "..x...x...x...x.";
    ToneDef placed = stab;
    placed.pan = -0.6f;
    playStabs(chords, groove, bar, chordAt(bar), pattern, placed, 262.0, 1.0);
  }
  applyReverb(chords, {.roomSize = 0.5f, .damping = 0.5f, .wet = 0.5f, .dry = 0.9f});
  widen(chords, 0.013, true);
  return chords;
}

Mix normalLead(const Groove& groove, int sampleRate) {
  Mix lead = loopFor(groove, sampleRate);
  const ToneDef whistle{.wave = Wave::Square,
                        .vibratoRate = 5.5,
                        .vibratoDepth = 0.1,
                        .vibratoDelay = 0.2,
                        .pulseWidth = 0.25,
                        .envelope = {.attack = 0.006, .decay = 0.12, .sustain = 0.6, .release = 0.07},
                        .lowPass = {.from = 3200.0},
                        .gain = 0.13f,
                        .pan = 0.3f};
  const std::vector<std::string_view> tune = tuneFor(groove);
  const ToneDef bell{.wave = Wave::Triangle, .envelope = percussive(0.25, 0.003), .gain = 0.05f, .pan = -0.65f};
  // A rounder flute takes the tune in the middle pass, on the other side.
  const ToneDef flute{.wave = Wave::Triangle,
                      .vibratoRate = 5.0,
                      .vibratoDepth = 0.12,
                      .vibratoDelay = 0.15,
                      .envelope = {.attack = 0.02, .decay = 0.1, .sustain = 0.75, .release = 0.1},
                      .gain = 0.16f,
                      .pan = -0.35f};
  // Pass 1: the whistle, with the bell an octave up in the middle phrase.
  tunePhrase(lead, groove, tune, whistle, 0.85, 0, 0, kPhraseBars - 1);
  tunePhrase(lead, groove, tune, bell, 0.5, 0, 4, 7, 1.0);
  // Pass 2: the flute, with the whistle answering an octave down in the last phrase.
  tunePhrase(lead, groove, tune, flute, 0.9, 1, 0, kPhraseBars - 1);
  tunePhrase(lead, groove, tune, whistle, 0.6, 1, 8, 11, -1.0);
  // Pass 3: the whistle an octave up, short and bright, then back down with the bell chiming along.
  tunePhrase(lead, groove, tune, whistle, 0.5, 2, 0, 7, 1.0);
  tunePhrase(lead, groove, tune, whistle, 0.85, 2, 8, kPhraseBars - 1);
  tunePhrase(lead, groove, tune, bell, 0.5, 2, 8, kPhraseBars - 1, 1.0);
  applyEcho(lead, {.delay = 3 * groove.stepSeconds(), .feedback = 0.3f, .wet = 0.22f, .toneCutoff = 4000.0, .pingPong = true});
  applyReverb(lead, {.roomSize = 0.6f, .damping = 0.4f, .wet = 0.45f});
  widen(lead, 0.009, false);
  return lead;
}

void superDrums(Mix& mix, const Groove& groove) {
  for (int bar = 0; bar < groove.bars; ++bar) {
    const int pass = passOf(bar);
    const bool last = barInPass(bar) == kPhraseBars - 1;
    const bool turn = bar % 4 == 3;
    const std::string_view kick = last ? "x...x...x.x.x..." : turn ? "x...x...x...x.x." : "x...x...x...x...";
    playPattern(groove, bar, kick, [&](double t, float accent, int) {
      render(mix, KickDef{.start = t, .pitchFrom = 180.0, .decay = 0.22, .click = 0.3f, .gain = 0.65f * accent});
    });
    // The second pass claps on every beat after the first.
    const std::string_view claps = pass == 1 ? "....x...x...x..." : "....x.......x...";
    playPattern(groove, bar, claps, [&](double t, float accent, int step) {
      render(mix, ClapDef{.start = t, .gain = 0.3f * accent, .seed = 13u + static_cast<unsigned>(step)});
      render(mix, SnareDef{.start = t, .decay = 0.12, .gain = 0.18f * accent, .seed = 40u + static_cast<unsigned>(step)});
    });
    if (last) {
      playPattern(groove, bar, "........oooxxxXX", [&](double t, float accent, int step) {
        const float rise = 0.5f + 0.07f * static_cast<float>(step - 8);
        render(mix, SnareDef{.start = t, .decay = 0.08, .gain = 0.22f * accent * rise, .seed = 60u + static_cast<unsigned>(step)});
      });
    }
    // The closed hats swap sides every pass; the third pass drops them for a breather.
    if (pass != 2) {
      playPattern(groove, bar, "xo.oxo.oxo.oxo.o", [&](double t, float accent, int step) {
        render(mix, HatDef{.start = t, .decay = 0.03, .gain = 0.06f * accent, .pan = pass % 2 == 0 ? 0.55f : -0.55f,
                           .seed = 80u + static_cast<unsigned>(step)});
      });
    }
    playPattern(groove, bar, "..x...x...x...x.", [&](double t, float accent, int) {
      render(mix, HatDef{.start = t, .decay = 0.16, .gain = 0.065f * accent, .pan = pass % 2 == 0 ? -0.5f : 0.5f, .seed = 99});
    });
  }
  // A crash on the downbeat of the loop and a noise riser in the bar before it.
  render(mix, NoiseDef{.gate = 0.05,
                       .envelope = percussive(1.2, 0.002),
                       .mode = FilterMode::HighPass,
                       .filter = {.from = 4500.0},
                       .gain = 0.09f,
                       .seed = 101});
  const double riserStart = groove.at(groove.bars - 1, 0);
  const double bar = groove.at(1, 0);
  render(mix, NoiseDef{.start = riserStart,
                       .gate = bar,
                       .envelope = {.attack = bar * 0.95, .decay = 0.1, .sustain = 1.0, .release = 0.02},
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 700.0, .peak = 8000.0, .rise = bar, .resonance = 1.3},
                       .gain = 0.12f,
                       .seed = 103});
}

Mix superBand(const Groove& groove, int sampleRate) {
  Mix band = loopFor(groove, sampleRate);
  const ToneDef bassBody{.wave = Wave::Triangle,
                         .envelope = {.attack = 0.003, .decay = 0.12, .sustain = 0.5, .release = 0.04},
                         .gain = 0.22f};
  const ToneDef bassEdge{.wave = Wave::Saw,
                         .envelope = {.attack = 0.003, .decay = 0.1, .sustain = 0.3, .release = 0.04},
                         .lowPass = {.from = 2200.0, .to = 500.0, .resonance = 1.8},
                         .gain = 0.13f};
  const ToneDef strings{.wave = Wave::Saw,
                        .detune = 15.0,
                        .envelope = {.attack = 0.2, .decay = 0.5, .sustain = 0.8, .release = 0.25},
                        .lowPass = {.from = 1500.0},
                        .gain = 0.02f};
  for (int bar = 0; bar < groove.bars; ++bar) {
    const std::string_view chord = chordAt(bar);
    const int pass = passOf(bar);
    const std::string_view line = pass == 2 ? "R...R...R.O.R..." : pass == 3 ? "R.OFR.OFR.OFR.O." : "R.O.R.O.R.O.R.O.";
    for (const ToneDef& bass : {bassBody, bassEdge}) playBass(band, groove, bar, chord, line, bass, 65.0, 1.5);
    // The strings sit wide: left on even bars, right on odd ones.
    ToneDef placed = strings;
    placed.pan = bar % 2 == 0 ? -0.65f : 0.65f;
    playStabs(band, groove, bar, chord, pass == 2 ? "x.......x......." : "x...............", placed, 262.0, pass == 2 ? 7.0 : 15.0);
  }
  return band;
}

Mix superArpeggio(const Groove& groove, int sampleRate) {
  Mix arpeggio = loopFor(groove, sampleRate);
  const ToneDef pluck{.wave = Wave::Square,
                      .pulseWidth = 0.4,
                      .envelope = percussive(0.12, 0.002),
                      .lowPass = {.from = 4500.0, .to = 1800.0},
                      .gain = 0.045f};
  ToneDef placed = pluck;
  for (int bar = 0; bar < groove.bars; ++bar) {
    const int pass = passOf(bar);
    // It runs up and down on the left, then climbs only on the right in the second pass, and in the
    // last pass swaps sides every bar.
    const std::string_view run = pass == 1 ? "0123012301230123" : pass == 3 ? "0246420246420246" : "0123432101234321";
    placed.pan = pass == 1 ? 0.65f : pass == 3 ? (bar % 2 == 0 ? -0.65f : 0.65f) : -0.6f;
    playArpeggio(arpeggio, groove, bar, chordAt(bar), run, placed, 523.0, 0.8);
  }
  applyEcho(arpeggio, {.delay = 3 * groove.stepSeconds(), .feedback = 0.25f, .wet = 0.2f, .toneCutoff = 5000.0, .pingPong = true});
  applyReverb(arpeggio, {.roomSize = 0.5f, .damping = 0.4f, .wet = 0.35f});
  widen(arpeggio, 0.015, true);
  return arpeggio;
}

Mix superLead(const Groove& groove, int sampleRate) {
  Mix lead = loopFor(groove, sampleRate);
  const ToneDef saw{.wave = Wave::Saw,
                    .vibratoRate = 6.0,
                    .vibratoDepth = 0.12,
                    .vibratoDelay = 0.15,
                    .detune = 12.0,
                    .envelope = {.attack = 0.005, .decay = 0.1, .sustain = 0.7, .release = 0.06},
                    .lowPass = {.from = 2500.0, .peak = 5000.0, .to = 3000.0, .rise = 0.03},
                    .gain = 0.11f,
                    .pan = 0.25f};
  const std::vector<std::string_view> tune = tuneFor(groove);
  const ToneDef square{.wave = Wave::Square,
                       .vibratoRate = 6.0,
                       .vibratoDepth = 0.1,
                       .vibratoDelay = 0.1,
                       .pulseWidth = 0.3,
                       .envelope = {.attack = 0.004, .decay = 0.1, .sustain = 0.6, .release = 0.05},
                       .lowPass = {.from = 3500.0},
                       .gain = 0.1f,
                       .pan = -0.45f};
  for (int pass = 0; pass < groove.bars / kPhraseBars; ++pass) {
    switch (pass) {
      case 1:  // a square lead on the left, answered an octave up by the saw on the right
        tunePhrase(lead, groove, tune, square, 0.8, pass, 0, 7);
        tunePhrase(lead, groove, tune, saw, 0.6, pass, 8, 11, 1.0);
        break;
      case 2:  // the breather: the tune an octave down, short and dry
        tunePhrase(lead, groove, tune, saw, 0.45, pass, 0, 11, -1.0);
        break;
      default:  // the saw; the last phrase climbs an octave and lifts the track into the next pass
        tunePhrase(lead, groove, tune, saw, 0.85, pass, 0, 7);
        tunePhrase(lead, groove, tune, saw, 0.85, pass, 8, 11, 1.0);
        if (pass == 3) tunePhrase(lead, groove, tune, square, 0.5, pass, 0, 7, 1.0);
        break;
    }
  }
  applyEcho(lead, {.delay = 2 * groove.stepSeconds(), .feedback = 0.25f, .wet = 0.18f, .toneCutoff = 4500.0, .pingPong = true});
  applyReverb(lead, {.roomSize = 0.55f, .damping = 0.4f, .wet = 0.4f});
  widen(lead, 0.011, false);
  return lead;
}

}  // namespace

Mix normalMusic(int sampleRate) {
  const Groove& groove = kNormalGroove;
  Mix mix = loopFor(groove, sampleRate);
  normalDrums(mix, groove);
  mix.addMix(normalBand(groove, sampleRate));
  mix.addMix(normalChords(groove, sampleRate));
  mix.addMix(normalLead(groove, sampleRate));
  master(mix, 0.7f, 0.62f);
  return mix;
}

Mix superMusic(int sampleRate) {
  const Groove& groove = kSuperGroove;
  Mix mix = loopFor(groove, sampleRate);
  superDrums(mix, groove);
  mix.addMix(superBand(groove, sampleRate));
  mix.addMix(superArpeggio(groove, sampleRate));
  mix.addMix(superLead(groove, sampleRate));
  master(mix, 0.6f, 0.66f);
  return mix;
}

}  // namespace vt::sound_design
