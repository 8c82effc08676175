/*
 * Spreads short bell notes evenly over a time span, then varies each one's onset, pitch, decay,
 * level and position from a single seeded generator. The draws happen in a fixed order, so adding
 * or reordering one changes every later chime for the same seed.
 */
#include "platform/audio/synth/sparkle.hpp"

#include "platform/audio/synth/oscillator.hpp"
#include "platform/audio/synth/voice.hpp"

#include <algorithm>
#include <array>

namespace vt::audio::synth {

void scatterSparkles(Mix& mix, const SparkleDef& def) {
  // C major pentatonic from C7 up: bright, and any two of them sound well together.
  constexpr std::array<double, 8> kScale = {2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0, 4698.6, 5274.0};
  Noise random(def.seed);
  for (int i = 0; i < def.count; ++i) {
    const double spread = def.count > 1 ? static_cast<double>(i) / (def.count - 1) : 0.0;
    // Moves a chime by at most half a share of the span: 10 chimes over 0.5 s shift by up to 0.025
    // s either way.
    const double jitter = (random.unit() - 0.5) * (def.until - def.from) / std::max(1, def.count);
    const double start = std::max(0.0, def.from + spread * (def.until - def.from) + jitter);
    const auto note = static_cast<std::size_t>(random.unit() * kScale.size()) % kScale.size();
    render(mix, BellDef{.start = start,
                        .frequency = kScale[note],
                        .decay = 0.12 + 0.1 * random.unit(),
                        .partials = {{1.0, 1.0f}, {2.0, 0.15f}},
                        .gain = def.gain * (0.5f + 0.5f * random.unit()),
                        .pan = random.next() * 0.7f});
  }
}

}  // namespace vt::audio::synth
