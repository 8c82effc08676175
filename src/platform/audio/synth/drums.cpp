/*
 * Builds each drum from layers added to whatever the mix already holds. The kick computes its
 * falling sine here and tops it with a noise click; the snare, hat and clap only combine the tone
 * and noise voices. Layer levels scale with the drum's gain, and noise seeds come from the
 * definition, except for the kick's fixed one.
 */
#include "platform/audio/synth/drums.hpp"

#include "platform/audio/synth/voice.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace vt::audio::synth {

void render(Mix& mix, const KickDef& def) {
  const int rate = mix.sampleRate();
  // By 1.5 times the decay the body is at exp(-7.5), under 0.1% of its level. The default 0.32 s
  // gives 0.48 s of sound.
  const auto frames = static_cast<std::size_t>(def.decay * 1.5 * rate);
  std::vector<float> out(frames);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch falls fast at first, like a drum skin settling.
    const double pitch = def.pitchTo + (def.pitchFrom - def.pitchTo) * std::exp(-t / 0.035);
    // Phase is summed in cycles, sample by sample, because the pitch keeps changing; multiplying
    // the current pitch by t would give the wrong frequency. With the defaults the pitch has
    // fallen from 160 to about 89 Hz after 35 ms.
    phase += pitch / rate;
    const double body = std::sin(2.0 * std::numbers::pi * phase) * std::exp(-5.0 * t / def.decay);
    // The last 10 ms ramp down so the cut-off tail does not click.
    const double fadeOut = std::min(1.0, (static_cast<double>(frames - i)) / (0.01 * rate));
    const double onset = std::min(1.0, t / 0.0008);
    out[i] = static_cast<float>(body * onset * fadeOut) * def.gain;
  }
  mix.add(mix.frameAt(def.start), out, def.pan);
  render(mix, NoiseDef{.start = def.start,
                       .gate = 0.004,
                       .envelope = percussive(0.008, 0.0005),
                       .mode = FilterMode::BandPass,
                       .filter = {.from = 3500.0, .resonance = 0.8},
                       .gain = def.gain * def.click,
                       .pan = def.pan,
                       .seed = 3});
}

void render(Mix& mix, const SnareDef& def) {
  // The shell starts 1.4 times too high and glides down, by default from 266 to 190 Hz. Its length
  // is fixed; def.decay stretches only the noise.
  render(mix, ToneDef{.wave = Wave::Triangle,
                      .start = def.start,
                      .gate = 0.06,
                      .frequency = def.body * 1.4,
                      .glideTo = def.body,
                      .envelope = percussive(0.07, 0.001),
                      .gain = def.gain * 0.7f,
                      .pan = def.pan});
  render(mix, NoiseDef{.start = def.start,
                       .gate = def.decay,
                       .envelope = percussive(def.decay, 0.001),
                       .mode = FilterMode::HighPass,
                       .filter = {.from = 1800.0, .resonance = 0.6},
                       .gain = def.gain,
                       .pan = def.pan,
                       .seed = def.seed});
}

void render(Mix& mix, const HatDef& def) {
  // The percussive release adds half the decay after the gate, so a 0.04 s hat lasts 0.06 s in
  // all.
  render(mix, NoiseDef{.start = def.start,
                       .gate = def.decay,
                       .envelope = percussive(def.decay, 0.0008),
                       .mode = FilterMode::HighPass,
                       .filter = {.from = 7000.0, .resonance = 0.9},
                       .gain = def.gain,
                       .pan = def.pan,
                       .seed = def.seed});
}

void render(Mix& mix, const ClapDef& def) {
  // Burst offsets in seconds. The first two bursts are short and at 0.8 of the gain; the last is
  // full and rings for 0.14 s as the tail. Each gets its own seed, by default 13, 14 and 15, so
  // the bursts are not copies of one another.
  constexpr double kFlams[] = {0.0, 0.011, 0.023};
  for (std::size_t i = 0; i < std::size(kFlams); ++i) {
    const bool last = i + 1 == std::size(kFlams);
    const double decay = last ? 0.14 : 0.012;
    render(mix, NoiseDef{.start = def.start + kFlams[i],
                         .gate = decay,
                         .envelope = percussive(decay, 0.0008),
                         .mode = FilterMode::BandPass,
                         .filter = {.from = 1400.0, .resonance = 1.4},
                         .gain = def.gain * (last ? 1.0f : 0.8f),
                         .pan = def.pan,
                         .seed = def.seed + static_cast<unsigned>(i)});
  }
}

}  // namespace vt::audio::synth
