/*
 * Renders tones, bells and noise bursts each into a temporary mono buffer, which is then added to
 * the mix at the voice's onset and pan. Tones and noise work in blocks of 16 frames: pitch and
 * cutoff hold still within a block while the level ramps across it. Bells are summed sample by
 * sample from decaying sines. Oscillator and filter objects live for the whole voice, so their
 * state carries over from block to block.
 */
#include "platform/audio/synth/voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::audio::synth {
namespace {

// Moves by equal ratios, not equal differences: halfway from 200 to 800 is 400. A ratio needs two
// positive ends, so otherwise the positive one is returned, with `to` preferred.
double glide(double from, double to, double x) {
  if (from <= 0.0 || to <= 0.0) return to > 0.0 ? to : from;
  return from * std::pow(to / from, std::clamp(x, 0.0, 1.0));
}

std::size_t frameCount(const Mix& mix, double seconds) {
  return static_cast<std::size_t>(std::max(0.0, std::ceil(seconds * mix.sampleRate())));
}

// Frames between updates of pitch, cutoff and level: 0.36 ms at 44.1 kHz, far too quick to hear steps.
constexpr std::size_t kControlFrames = 16;

}  // namespace

// With from 500, peak 2000 and rise 0.1, the cutoff at 0.05 s is 1000 Hz; the remaining time then
// glides from peak to end. A voice no longer than its rise has no second stretch, and the check
// avoids dividing by zero.
double FilterSweep::cutoffAt(double t, double length) const {
  const double top = peak > 0.0 ? peak : from;
  const double end = to > 0.0 ? to : top;
  if (rise > 0.0 && t < rise) return glide(from, top, t / rise);
  const double rest = length - rise;
  return rest > 0.0 ? glide(top, end, (t - rise) / rest) : end;
}

void render(Mix& mix, const ToneDef& def) {
  const int rate = mix.sampleRate();
  const double length = def.envelope.length(def.gate);
  const std::size_t frames = frameCount(mix, length);
  Oscillator main(def.wave);
  // Starting at another phase keeps the two oscillators from lining up at the onset.
  Oscillator chorus(def.wave, 0.37);
  StateVariableFilter filter(FilterMode::LowPass, def.lowPass.resonance);
  const double detuneRatio = std::exp2(def.detune / 1200.0);
  auto levelAt = [&](double t) {
    double level = def.envelope.level(t, def.gate);
    if (def.tremoloDepth > 0.0) {
      // The level swings between full and 1 - depth, starting at full: a depth of 0.4 dips to 0.6.
      level *= 1.0 - def.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * def.tremoloRate * t));
    }
    return level;
  };
  std::vector<float> out(frames);
  double levelFrom = levelAt(0.0);
  for (std::size_t block = 0; block < frames; block += kControlFrames) {
    // Pitch, cutoff and level move at a control rate; the level is ramped inside the block.
    const double t = static_cast<double>(block) / rate;
    // The glide is over when the gate ends and glide() clamps beyond that, so the release stays at
    // the target pitch. The minimum guards against a gate of zero.
    double frequency = def.glideTo > 0.0 ? glide(def.frequency, def.glideTo, t / std::max(1e-6, def.gate)) : def.frequency;
    if (def.vibratoDepth > 0.0 && t > def.vibratoDelay) {
      const double fadeIn = std::min(1.0, (t - def.vibratoDelay) / 0.15);
      frequency = transposed(frequency, def.vibratoDepth * fadeIn * std::sin(2.0 * std::numbers::pi * def.vibratoRate * t));
    }
    const double cutoff = def.lowPass.active() ? def.lowPass.cutoffAt(t, length) : 0.0;
    // This is the level at the next block's start, handed on as its levelFrom, so neighbouring
    // ramps meet without a step.
    const double levelTo = levelAt(static_cast<double>(block + kControlFrames) / rate);
    const std::size_t end = std::min(frames, block + kControlFrames);
    for (std::size_t i = block; i < end; ++i) {
      float value = main.next(frequency, rate, def.pulseWidth);
      // Two full-scale oscillators could reach 2; the factor brings that down to 1.2.
      if (def.detune != 0.0) value = 0.6f * (value + chorus.next(frequency * detuneRatio, rate, def.pulseWidth));
      if (cutoff > 0.0) value = filter.process(value, cutoff, rate);
      const double x = static_cast<double>(i - block) / kControlFrames;
      out[i] = static_cast<float>(value * (levelFrom + (levelTo - levelFrom) * x)) * def.gain;
    }
    levelFrom = levelTo;
  }
  mix.add(mix.frameAt(def.start), out, def.pan);
}

void render(Mix& mix, const BellDef& def) {
  const int rate = mix.sampleRate();
  const std::size_t frames = frameCount(mix, def.decay * 1.6);
  std::vector<float> out(frames, 0.0f);
  float totalLevel = 0.0f;
  // Dividing by the sum keeps the partials together within `gain`, even if their peaks coincide.
  for (const auto& [ratio, level] : def.partials) totalLevel += level;
  for (const auto& [ratio, level] : def.partials) {
    const double frequency = def.frequency * ratio;
    // Partials close to or above half the sample rate would alias, so they are left out. Their
    // level still counts in the total, so the others do not grow louder.
    if (frequency >= rate * 0.45) continue;
    // Upper partials fade faster, which is what makes a chime sound struck rather than held.
    const double decay = def.decay / std::sqrt(ratio);
    for (std::size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / rate;
      // A 1.5 ms rise softens the strike.
      const double onset = std::min(1.0, t / 0.0015);
      const double fade = std::exp(-5.0 * t / decay);
      out[i] += static_cast<float>(onset * fade * std::sin(2.0 * std::numbers::pi * frequency * t)) * level / totalLevel;
    }
  }
  // The tail beyond the fundamental's decay is below -40 dB; end it with a short ramp, not a cut.
  const std::size_t ramp = std::min<std::size_t>(frames, static_cast<std::size_t>(0.02 * rate));
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (std::size_t i = 0; i < ramp; ++i) out[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
  for (float& value : out) value *= def.gain;
  mix.add(mix.frameAt(def.start), out, def.pan);
}

void render(Mix& mix, const NoiseDef& def) {
  const int rate = mix.sampleRate();
  const double length = def.envelope.length(def.gate);
  const std::size_t frames = frameCount(mix, length);
  Noise noise(def.seed);
  StateVariableFilter filter(def.mode, def.filter.resonance);
  std::vector<float> out(frames);
  double levelFrom = def.envelope.level(0.0, def.gate);
  for (std::size_t block = 0; block < frames; block += kControlFrames) {
    const double t = static_cast<double>(block) / rate;
    const double cutoff = def.filter.active() ? def.filter.cutoffAt(t, length) : 0.0;
    const double levelTo = def.envelope.level(static_cast<double>(block + kControlFrames) / rate, def.gate);
    const std::size_t end = std::min(frames, block + kControlFrames);
    for (std::size_t i = block; i < end; ++i) {
      // One noise value is drawn per frame whatever the filter does, so a seed gives the same raw
      // noise under different filter settings.
      float value = noise.next();
      if (cutoff > 0.0) value = filter.process(value, cutoff, rate);
      const double x = static_cast<double>(i - block) / kControlFrames;
      out[i] = static_cast<float>(value * (levelFrom + (levelTo - levelFrom) * x)) * def.gain;
    }
    levelFrom = levelTo;
  }
  mix.add(mix.frameAt(def.start), out, def.pan);
}

}  // namespace vt::audio::synth
