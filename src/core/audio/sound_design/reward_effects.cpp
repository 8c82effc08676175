// The sounds of the menus and rewards: buttons, coins, cards and skins.
#include "core/audio/sound_design/effects.hpp"

#include "platform/audio/synth/drums.hpp"
#include "platform/audio/synth/notes.hpp"
#include "platform/audio/synth/space.hpp"
#include "platform/audio/synth/sparkle.hpp"
#include "platform/audio/synth/voice.hpp"

namespace vt::sound_design {

using namespace audio::synth;

// Stacks a 2 ms click and two short falling tones. There is no reverb, since a room tail would be
// cut off by the 0.11 s clip, whose last 15 ms synthesise() already fades.
Mix buttonEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 0.11);
  render(mix, NoiseDef{.gate = 0.002,
                       .envelope = percussive(0.006, 0.0003),
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 4200.0, .resonance = 1.2},
                       .gain = 0.45f,
                       .seed = 51});
  render(mix, ToneDef{.start = 0.002,
                      .gate = 0.035,
                      .frequency = 1150.0,
                      .glideTo = 520.0,
                      .envelope = percussive(0.05, 0.0015),
                      .gain = 0.75f});
  // Both ends of this glide are twice those of the pop above, 2 * 1150 = 2300 and 2 * 520 = 1040,
  // so it stays an octave higher and blends in instead of being heard as a second note.
  render(mix, ToneDef{.wave = Wave::Triangle,
                      .start = 0.002,
                      .gate = 0.025,
                      .frequency = 2300.0,
                      .glideTo = 1040.0,
                      .envelope = percussive(0.03, 0.0015),
                      .gain = 0.15f});
  return mix;
}

Mix getcoinEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 0.95);
  // Each chime is the classic coin leap of a fourth, a quick grace note into a ringing one.
  auto chime = [&](double start, const char* grace, const char* ring, float gain) {
    // The gate closes 5 ms before the ringing note starts at 0.06 s, and the 10 ms release bridges
    // the gap. The square layers take their gain as a share of the chime's, so one argument sets
    // the level of the whole chime.
    render(mix, ToneDef{.wave = Wave::Square,
                        .start = start,
                        .gate = 0.055,
                        .frequency = noteFrequency(grace),
                        .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.6, .release = 0.01},
                        .lowPass = {.from = 5000.0},
                        .gain = gain * 0.35f});
    render(mix, BellDef{.start = start + 0.06, .frequency = noteFrequency(ring), .decay = 0.45, .gain = gain});
    // A quieter square on the bell's pitch and start gives the ring its edge. Its filter closes
    // from 4000 to 1500 Hz, so the edge dulls as it dies away and leaves the bell.
    render(mix, ToneDef{.wave = Wave::Square,
                        .start = start + 0.06,
                        .gate = 0.01,
                        .frequency = noteFrequency(ring),
                        .envelope = percussive(0.3, 0.002),
                        .lowPass = {.from = 4000.0, .to = 1500.0},
                        .gain = gain * 0.3f});
  };
  chime(0.0, "B5", "E6", 0.5f);
  // This chime starts on E6, the note the first one lands on, so the two climb as one line. It is
  // quieter, and comes in while the first still rings.
  chime(0.17, "E6", "A6", 0.38f);
  // The sparkles begin just after the second ring, which starts at 0.17 + 0.06 = 0.23 s. They go
  // in before the echo so that they are repeated too.
  scatterSparkles(mix, {.from = 0.25, .until = 0.45, .count = 3, .gain = 0.06f, .seed = 9});
  applyEcho(mix, {.delay = 0.11, .feedback = 0.28f, .wet = 0.25f, .toneCutoff = 5000.0});
  applyReverb(mix, {.roomSize = 0.4f, .damping = 0.4f, .wet = 0.4f});
  return mix;
}

Mix getcardEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 1.0);
  // The filter reaches 7000 Hz at 0.08 s and the gate closes at 0.09 s; the 0.04 s release then
  // runs on under the flap at 0.1 s, so the two join up.
  render(mix, NoiseDef{.gate = 0.09,
                       .envelope = {.attack = 0.05, .decay = 0.04, .sustain = 0.3, .release = 0.04},
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 1500.0, .peak = 7000.0, .to = 4000.0, .rise = 0.08, .resonance = 1.2},
                       .gain = 0.7f,
                       .seed = 61});
  // This burst and the falling tone after it start together and make one flap, the noise giving
  // the slap and the tone its body. Moving one start time means moving the other.
  render(mix, NoiseDef{.start = 0.1,
                       .gate = 0.003,
                       .envelope = percussive(0.012, 0.0005),
                       .mode = FilterMode::LowPass,
                       .filter = {.from = 2600.0},
                       .gain = 0.55f,
                       .seed = 62});
  render(mix, ToneDef{.wave = Wave::Triangle,
                      .start = 0.1,
                      .gate = 0.02,
                      .frequency = 320.0,
                      .glideTo = 180.0,
                      .envelope = percussive(0.045, 0.001),
                      .gain = 0.3f});
  // A6, C#7 and E7 form an A major chord, rolled 30 ms apart. Each higher note is quieter and dies
  // sooner, so the lowest carries the chime.
  render(mix, BellDef{.start = 0.14, .frequency = noteFrequency("A6"), .decay = 0.6, .gain = 0.38f});
  render(mix, BellDef{.start = 0.17, .frequency = noteFrequency("C#7"), .decay = 0.55, .gain = 0.26f});
  render(mix, BellDef{.start = 0.2, .frequency = noteFrequency("E7"), .decay = 0.5, .gain = 0.2f});
  applyReverb(mix, {.roomSize = 0.55f, .damping = 0.4f, .wet = 0.55f});
  return mix;
}

Mix skinunlockEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 2.0);
  const char* arpeggio[] = {"C5", "E5", "G5", "B5", "C6", "E6", "G6", "B6", "C7"};
  // The bound has to match the length of the list, as a larger one would read past its end. Starts
  // run from 0 to 0.055 * 8 = 0.44 s, and the bells' pan from -0.6 to -0.6 + 0.15 * 8 = 0.6.
  for (int i = 0; i < 9; ++i) {
    const double start = 0.055 * i;
    const double frequency = noteFrequency(arpeggio[i]);
    render(mix, BellDef{.start = start, .frequency = frequency, .decay = 0.5, .gain = 0.22f, .pan = -0.6f + 0.15f * i});
    render(mix, ToneDef{.wave = Wave::Triangle,
                        .start = start,
                        .gate = 0.04,
                        .frequency = frequency,
                        .envelope = percussive(0.18, 0.002),
                        .gain = 0.12f});
  }
  // The chord opens 60 ms after the last arpeggio note starts and, with its 0.15 s attack, is full
  // at 0.65 s. Gate and release end it at 0.5 + 0.6 + 0.55 = 1.65 s, inside the 2 s clip.
  constexpr double kBloom = 0.5;
  for (const char* note : {"C5", "E5", "G5", "B5", "E6"}) {
    render(mix, ToneDef{.start = kBloom,
                        .gate = 0.6,
                        .frequency = noteFrequency(note),
                        .tremoloRate = 6.0,
                        .tremoloDepth = 0.25,
                        .detune = 6.0,
                        .envelope = {.attack = 0.15, .decay = 0.3, .sustain = 0.7, .release = 0.55},
                        .gain = 0.09f});
  }
  // This shimmer swells until 0.25 + 0.35 = 0.6 s, starting under the arpeggio and peaking during
  // the chord's attack, so it covers the change from separate notes to a held chord.
  render(mix, NoiseDef{.start = 0.25,
                       .gate = 0.6,
                       .envelope = {.attack = 0.35, .decay = 0.3, .sustain = 0.4, .release = 0.4},
                       .mode = FilterMode::HighPass,
                       .filter = {.from = 6500.0},
                       .gain = 0.05f,
                       .seed = 71});
  scatterSparkles(mix, {.from = 0.3, .until = 1.3, .count = 16, .gain = 0.09f, .seed = 17});
  applyEcho(mix, {.delay = 0.12, .feedback = 0.35f, .wet = 0.3f, .toneCutoff = 6000.0, .pingPong = true});
  applyReverb(mix, {.roomSize = 0.8f, .damping = 0.3f, .wet = 0.9f});
  return mix;
}

Mix skinupgradeEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 1.35);
  // Sets the length of both sweep voices and the opening time of their filters, and kDing follows
  // from it. The steps have their own spacing, so a new value here needs them retimed by hand.
  constexpr double kSweep = 0.55;
  render(mix, ToneDef{.wave = Wave::Square,
                      .gate = kSweep,
                      .frequency = 180.0,
                      .glideTo = 1400.0,
                      .vibratoRate = 14.0,
                      .vibratoDepth = 0.6,
                      .pulseWidth = 0.3,
                      .envelope = {.attack = 0.02, .decay = 0.2, .sustain = 0.8, .release = 0.08},
                      .lowPass = {.from = 500.0, .peak = 5000.0, .rise = kSweep, .resonance = 2.5},
                      .gain = 0.28f});
  // Both ends of the glide are twice those of the square, so this thinner, detuned voice climbs an
  // octave above it all the way.
  render(mix, ToneDef{.wave = Wave::Saw,
                      .gate = kSweep,
                      .frequency = 360.0,
                      .glideTo = 2800.0,
                      .detune = 10.0,
                      .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.8, .release = 0.08},
                      .lowPass = {.from = 800.0, .peak = 6000.0, .rise = kSweep},
                      .gain = 0.1f});
  const char* steps[] = {"G4", "C5", "E5", "G5", "C6", "E6", "G6"};
  for (int i = 0; i < 7; ++i) {
    // The last of the seven steps starts at 0.05 + 0.075 * 6 = 0.5 s and its gate closes at 0.55
    // s, exactly when the sweep's does.
    render(mix, ToneDef{.wave = Wave::Triangle,
                        .start = 0.05 + 0.075 * i,
                        .gate = 0.05,
                        .frequency = noteFrequency(steps[i]),
                        .envelope = percussive(0.09, 0.002),
                        .gain = 0.16f});
  }
  // The ding comes 30 ms after the sweep's gate closes, while the sweep's 0.08 s release is still
  // fading, so no silence falls between them.
  constexpr double kDing = kSweep + 0.03;
  render(mix, BellDef{.start = kDing, .frequency = noteFrequency("C7"), .decay = 0.6, .gain = 0.35f});
  render(mix, BellDef{.start = kDing + 0.01, .frequency = noteFrequency("G7"), .decay = 0.45, .gain = 0.2f});
  for (const char* note : {"C6", "E6", "G6"}) {
    // The chord starts with the ding but lies below its C7 and G7 and is much quieter, so the
    // bells lead. It ends at 0.58 + 0.22 + 0.3 = 1.1 s, which leaves 0.25 s for the reverb.
    render(mix, ToneDef{.wave = Wave::Triangle,
                        .start = kDing,
                        .gate = 0.22,
                        .frequency = noteFrequency(note),
                        .envelope = {.attack = 0.005, .decay = 0.15, .sustain = 0.5, .release = 0.3},
                        .gain = 0.1f});
  }
  applyReverb(mix, {.roomSize = 0.55f, .damping = 0.4f, .wet = 0.5f});
  return mix;
}

}  // namespace vt::sound_design
