#include "core/audio/sound_design/tracks.hpp"

#include "platform/audio/synth/drums.hpp"
#include "platform/audio/synth/space.hpp"

#include <array>
#include <string_view>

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
    const bool last = bar == groove.bars - 1;
    playPattern(groove, bar, last ? "x.......x......." : "x.......x.x.....", [&](double t, float accent, int) {
      render(mix, KickDef{.start = t, .decay = 0.28, .click = 0.2f, .gain = 0.6f * accent});
    });
    playPattern(groove, bar, last ? "....x.......xoxX" : "....x.......x...", [&](double t, float accent, int step) {
      render(mix, SnareDef{.start = t, .gain = 0.3f * accent, .seed = 7u + static_cast<unsigned>(step)});
    });
    playPattern(groove, bar, "x.o.x.o.x.o.x.o.", [&](double t, float accent, int step) {
      render(mix, HatDef{.start = t, .gain = 0.07f * accent, .seed = 11u + static_cast<unsigned>(step)});
    });
    if (bar % 2 == 1 && !last) {
      playPattern(groove, bar, "..............x.", [&](double t, float accent, int) {
        render(mix, HatDef{.start = t, .decay = 0.22, .gain = 0.07f * accent, .pan = -0.2f, .seed = 29});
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
  const ToneDef pad{.envelope = {.attack = 0.25, .decay = 0.5, .sustain = 0.8, .release = 0.3}, .gain = 0.03f};
  for (int bar = 0; bar < groove.bars; ++bar) {
    const std::string_view chord = kChords[static_cast<std::size_t>(bar)];
    for (const ToneDef& bass : {bassBody, bassEdge}) {
      playBass(band, groove, bar, chord, "R.R.O.R.R.R.O.R.", bass, 65.0, 1.6);
    }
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
    playStabs(chords, groove, bar, kChords[static_cast<std::size_t>(bar)], "..x...x...x...x.", stab, 262.0, 1.0);
  }
  applyReverb(chords, {.roomSize = 0.5f, .damping = 0.5f, .wet = 0.5f, .dry = 0.9f});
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
                        .gain = 0.13f};
  playMelody(lead, groove, kTune, whistle, 0.85);
  // In the middle phrase a soft bell doubles the tune an octave up, so the loop does not drone.
  const ToneDef bell{.wave = Wave::Triangle, .envelope = percussive(0.25, 0.003), .gain = 0.05f};
  playMelody(lead, groove, kTune, bell, 0.5, 4, 7, 1.0);
  applyEcho(lead, {.delay = 3 * groove.stepSeconds(), .feedback = 0.3f, .wet = 0.22f, .toneCutoff = 4000.0, .pingPong = true});
  applyReverb(lead, {.roomSize = 0.6f, .damping = 0.4f, .wet = 0.45f});
  return lead;
}

void superDrums(Mix& mix, const Groove& groove) {
  for (int bar = 0; bar < groove.bars; ++bar) {
    const bool last = bar == groove.bars - 1;
    const bool turn = bar % 4 == 3;
    const std::string_view kick = last ? "x...x...x.x.x..." : turn ? "x...x...x...x.x." : "x...x...x...x...";
    playPattern(groove, bar, kick, [&](double t, float accent, int) {
      render(mix, KickDef{.start = t, .pitchFrom = 180.0, .decay = 0.22, .click = 0.3f, .gain = 0.65f * accent});
    });
    playPattern(groove, bar, "....x.......x...", [&](double t, float accent, int step) {
      render(mix, ClapDef{.start = t, .gain = 0.3f * accent, .seed = 13u + static_cast<unsigned>(step)});
      render(mix, SnareDef{.start = t, .decay = 0.12, .gain = 0.18f * accent, .seed = 40u + static_cast<unsigned>(step)});
    });
    if (last) {
      playPattern(groove, bar, "........oooxxxXX", [&](double t, float accent, int step) {
        const float rise = 0.5f + 0.07f * static_cast<float>(step - 8);
        render(mix, SnareDef{.start = t, .decay = 0.08, .gain = 0.22f * accent * rise, .seed = 60u + static_cast<unsigned>(step)});
      });
    }
    playPattern(groove, bar, "xo.oxo.oxo.oxo.o", [&](double t, float accent, int step) {
      render(mix, HatDef{.start = t, .decay = 0.03, .gain = 0.06f * accent, .seed = 80u + static_cast<unsigned>(step)});
    });
    playPattern(groove, bar, "..x...x...x...x.", [&](double t, float accent, int) {
      render(mix, HatDef{.start = t, .decay = 0.16, .gain = 0.065f * accent, .pan = -0.25f, .seed = 99});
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
    const std::string_view chord = kChords[static_cast<std::size_t>(bar)];
    for (const ToneDef& bass : {bassBody, bassEdge}) {
      playBass(band, groove, bar, chord, "R.O.R.O.R.O.R.O.", bass, 65.0, 1.5);
    }
    playStabs(band, groove, bar, chord, "x...............", strings, 262.0, 15.0);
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
  for (int bar = 0; bar < groove.bars; ++bar) {
    playArpeggio(arpeggio, groove, bar, kChords[static_cast<std::size_t>(bar)], "0123432101234321", pluck, 523.0, 0.8);
  }
  applyEcho(arpeggio, {.delay = 3 * groove.stepSeconds(), .feedback = 0.25f, .wet = 0.2f, .toneCutoff = 5000.0, .pingPong = true});
  applyReverb(arpeggio, {.roomSize = 0.5f, .damping = 0.4f, .wet = 0.35f});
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
                    .gain = 0.11f};
  playMelody(lead, groove, kTune, saw, 0.85, 0, 7);
  // The last phrase climbs an octave, which lifts the track before it loops.
  playMelody(lead, groove, kTune, saw, 0.85, 8, 11, 1.0);
  applyEcho(lead, {.delay = 2 * groove.stepSeconds(), .feedback = 0.25f, .wet = 0.18f, .toneCutoff = 4500.0, .pingPong = true});
  applyReverb(lead, {.roomSize = 0.55f, .damping = 0.4f, .wet = 0.4f});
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
