// The sounds of the match itself: hits, knock-outs, passing and failing.
#include "core/audio/sound_design/effects.hpp"

#include "platform/audio/synth/drums.hpp"
#include "platform/audio/synth/notes.hpp"
#include "platform/audio/synth/space.hpp"
#include "platform/audio/synth/sparkle.hpp"
#include "platform/audio/synth/voice.hpp"

namespace vt::sound_design {

using namespace audio::synth;

// Starts a kick, a short noise burst and two bells at nearly the same instant so that they are
// heard as one hit, then puts them all in one small room. The fixed noise seeds, here as in the
// other effects, make each run give the same samples.
Mix hitEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 0.55);
  render(mix, KickDef{.pitchFrom = 190.0, .pitchTo = 62.0, .decay = 0.16, .click = 0.35f, .gain = 0.9f});
  render(mix, NoiseDef{.gate = 0.03,
                       .envelope = percussive(0.06, 0.001),
                       .mode = FilterMode::LowPass,
                       .filter = {.from = 900.0, .to = 200.0},
                       .gain = 0.35f,
                       .seed = 21});
  // The bells wait 8 and 12 ms so that the kick's click comes first. B6 sits a fifth above E6 and
  // is quieter and shorter, so it only colours the ping.
  render(mix, BellDef{.start = 0.008,
                      .frequency = noteFrequency("E6"),
                      .decay = 0.32,
                      .partials = {{1.0, 1.0f}, {2.0, 0.35f}, {3.0, 0.12f}},
                      .gain = 0.5f});
  render(mix, BellDef{.start = 0.012,
                      .frequency = noteFrequency("B6"),
                      .decay = 0.22,
                      .partials = {{1.0, 1.0f}, {2.0, 0.2f}},
                      .gain = 0.2f});
  // Reverb works on what is already in the mix, so it has to follow the last layer; a layer
  // rendered after it would stay dry.
  applyReverb(mix, {.roomSize = 0.35f, .damping = 0.5f, .wet = 0.6f});
  return mix;
}

Mix superHitEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 1.15);
  render(mix, KickDef{.pitchFrom = 230.0, .pitchTo = 50.0, .decay = 0.3, .click = 0.4f, .gain = 1.0f});
  render(mix, NoiseDef{.gate = 0.02,
                       .envelope = percussive(0.12, 0.001),
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 3200.0, .to = 900.0, .resonance = 0.9},
                       .gain = 0.45f,
                       .seed = 22});
  // Both arrays are read by the same index, so each needs an entry for every one of the loop's
  // four turns. The levels fall as the notes climb, which keeps the top of the chord from turning
  // shrill.
  const char* chord[] = {"E6", "G#6", "B6", "E7"};
  const float levels[] = {0.32f, 0.24f, 0.22f, 0.16f};
  for (int i = 0; i < 4; ++i) {
    // Each note starts 18 ms after the one before, at 10, 28, 46 and 64 ms, so the chord is
    // strummed rather than struck.
    render(mix, BellDef{.start = 0.01 + 0.018 * i,
                        .frequency = noteFrequency(chord[i]),
                        .decay = 0.65,
                        .partials = {{1.0, 1.0f}, {2.0, 0.3f}, {3.01, 0.1f}},
                        .gain = levels[i]});
  }
  render(mix, ToneDef{.start = 0.02,
                      .gate = 0.3,
                      .frequency = noteFrequency("E6"),
                      .glideTo = noteFrequency("E7"),
                      .tremoloRate = 28.0,
                      .tremoloDepth = 0.6,
                      .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.5, .release = 0.2},
                      .gain = 0.07f});
  scatterSparkles(mix, {.from = 0.06, .until = 0.7, .count = 12, .gain = 0.11f, .seed = 5});
  // Echo comes before reverb so that the repeats ring in the same room as the notes.
  applyEcho(mix, {.delay = 0.09, .feedback = 0.3f, .wet = 0.25f, .toneCutoff = 6000.0});
  applyReverb(mix, {.roomSize = 0.75f, .damping = 0.3f, .wet = 0.9f});
  return mix;
}

Mix superHitPersonEffect(int sampleRate) {
  // The moment the whoosh turns into the thud. The layers are timed from it and move together when
  // it changes, but the whoosh's 0.18 s attack is a separate number and has to stay shorter than
  // this.
  constexpr double kImpact = 0.22;
  Mix mix = Mix::ofSeconds(sampleRate, 0.8);
  // The filter takes kImpact to reach its 2600 Hz peak, so the whoosh is brightest just as the
  // thud lands. Its gate closes at 0.21 s and the 0.03 s release carries it to 0.24 s, across the
  // impact, leaving no gap.
  render(mix, NoiseDef{.gate = kImpact - 0.01,
                       .envelope = {.attack = 0.18, .decay = 0.05, .sustain = 0.3, .release = 0.03},
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 300.0, .peak = 2600.0, .to = 1200.0, .rise = kImpact, .resonance = 2.5},
                       .gain = 0.9f,
                       .seed = 31});
  render(mix, KickDef{.start = kImpact, .pitchFrom = 150.0, .pitchTo = 42.0, .decay = 0.34, .click = 0.5f, .gain = 1.0f});
  render(mix, NoiseDef{.start = kImpact,
                       .gate = 0.02,
                       .envelope = percussive(0.15, 0.001),
                       .mode = FilterMode::LowPass,
                       .filter = {.from = 1800.0, .to = 300.0},
                       .gain = 0.6f,
                       .seed = 32});
  // A rubbery little drop after the thud keeps the knock-out cartoonish.
  render(mix, ToneDef{.wave = Wave::Square,
                      .start = kImpact + 0.02,
                      .gate = 0.16,
                      .frequency = 420.0,
                      .glideTo = 150.0,
                      .pulseWidth = 0.35,
                      .envelope = percussive(0.2, 0.003),
                      .lowPass = {.from = 1400.0, .to = 500.0},
                      .gain = 0.22f});
  applyReverb(mix, {.roomSize = 0.45f, .damping = 0.5f, .wet = 0.5f});
  // Bringing the peak to 1.0 first gives the limit a fixed reference; otherwise the amount of
  // squash would change with the gain of the layers. synthesise() sets the final level afterwards,
  // so these two steps shape the sound rather than set its peak.
  mix.normalise(1.0f);
  mix.softLimit(0.55f);  // squashes the thud's peak so it lands loud and punchy
  return mix;
}

Mix passEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 1.9);
  const Envelope brass{.attack = 0.018, .decay = 0.15, .sustain = 0.75, .release = 0.12};
  // Renders one brass note; the pickup and the chord both use it, so they differ only in pitch,
  // timing, level and vibrato. Vibrato is delayed by 0.25 s, so it can only show on notes held
  // longer than that.
  auto horn = [&](const char* note, double start, double gate, float gain, double vibrato) {
    render(mix, ToneDef{.wave = Wave::Saw,
                        .start = start,
                        .gate = gate,
                        .frequency = noteFrequency(note),
                        .vibratoRate = 5.5,
                        .vibratoDepth = vibrato,
                        .vibratoDelay = 0.25,
                        .detune = 7.0,
                        .envelope = brass,
                        .lowPass = {.from = 500.0, .peak = 3800.0, .to = 1800.0, .rise = 0.06, .resonance = 1.1},
                        .gain = gain});
  };
  const char* pickup[] = {"G4", "C5", "E5", "G5"};
  // The notes start at 0, 0.11, 0.22 and 0.33 s. Each gate closes 25 ms before the next slot,
  // which separates the notes, while the 0.12 s release keeps them from sounding clipped.
  for (int i = 0; i < 4; ++i) horn(pickup[i], 0.11 * i, 0.085, 0.3f, 0.0);
  constexpr double kChord = 0.46;
  // Four horns sound at once, so each is quieter than a pickup note. Their gates close at 0.46 +
  // 0.85 = 1.31 s and the release ends at 1.43 s, which leaves nearly half a second of the clip
  // for the reverb.
  for (const char* note : {"C5", "E5", "G5", "C6"}) horn(note, kChord, 0.85, 0.2f, 0.12);
  render(mix, KickDef{.start = kChord, .pitchFrom = 120.0, .pitchTo = 65.0, .decay = 0.5, .click = 0.1f, .gain = 0.45f});
  render(mix, NoiseDef{.start = kChord,
                       .gate = 0.05,
                       .envelope = percussive(0.9, 0.002),
                       .mode = FilterMode::HighPass,
                       .filter = {.from = 5000.0},
                       .gain = 0.07f,
                       .seed = 41});
  const char* sparkle[] = {"C7", "E7", "G7"};
  for (int i = 0; i < 3; ++i) {
    // The bells enter at 0.52, 0.60 and 0.68 s, once the chord's attack is over, so they are heard
    // apart from it.
    render(mix, BellDef{.start = kChord + 0.06 + 0.08 * i, .frequency = noteFrequency(sparkle[i]), .decay = 0.5, .gain = 0.12f});
  }
  applyReverb(mix, {.roomSize = 0.6f, .damping = 0.4f, .wet = 0.7f});
  return mix;
}

Mix failEffect(int sampleRate) {
  Mix mix = Mix::ofSeconds(sampleRate, 1.75);
  struct Step {
    const char* note;
    double start;
    double gate;
  };
  constexpr Step kSteps[] = {{"D4", 0.0, 0.24}, {"C#4", 0.3, 0.24}, {"C4", 0.6, 0.24}, {"B3", 0.9, 0.55}};
  for (const Step& step : kSteps) {
    // Picks out the final note by its start time, as only 0.9 is past 0.8. A step added or moved
    // beyond 0.8 s would bend and wobble too.
    const bool last = step.start > 0.8;
    const double frequency = noteFrequency(step.note);
    // The filter's rise is a share of the gate, so the wah keeps its shape on short and long
    // notes: it peaks after 0.24 * 0.45 = 0.108 s in the first three and after 0.55 * 0.45 =
    // 0.2475 s in the last.
    render(mix, ToneDef{.wave = Wave::Saw,
                        .start = step.start,
                        .gate = step.gate,
                        .frequency = frequency,
                        .glideTo = last ? transposed(frequency, -1.0) : 0.0,
                        .vibratoRate = 6.0,
                        .vibratoDepth = last ? 0.35 : 0.0,
                        .vibratoDelay = 0.15,
                        .envelope = {.attack = 0.03, .decay = 0.1, .sustain = 0.8, .release = 0.1},
                        // The "wah": the mute opens and closes over each note.
                        .lowPass = {.from = 300.0, .peak = 1700.0, .to = 350.0, .rise = step.gate * 0.45, .resonance = 2.4},
                        .gain = 0.42f});
    // Pitch and slide target are both halved, so this quieter voice stays an octave under the saw
    // even while the last note bends.
    render(mix, ToneDef{.wave = Wave::Square,
                        .start = step.start,
                        .gate = step.gate,
                        .frequency = frequency * 0.5,
                        .glideTo = last ? transposed(frequency, -1.0) * 0.5 : 0.0,
                        .envelope = {.attack = 0.03, .decay = 0.1, .sustain = 0.8, .release = 0.1},
                        .lowPass = {.from = 500.0},
                        .gain = 0.12f});
  }
  applyReverb(mix, {.roomSize = 0.5f, .damping = 0.5f, .wet = 0.45f});
  return mix;
}

}  // namespace vt::sound_design
