#include "platform/audio/synth/envelope.hpp"

#include <algorithm>
#include <cmath>

namespace vt::audio::synth {
namespace {

double heldLevel(const Envelope& envelope, double t) {
  const double attack = std::max(0.001, envelope.attack);
  if (t < attack) return t / attack;
  const double sinceAttack = t - attack;
  const double decay = std::max(0.001, envelope.decay);
  // exp(-5) leaves under 1% of the distance to the sustain level after `decay` seconds.
  return envelope.sustain + (1.0 - envelope.sustain) * std::exp(-5.0 * sinceAttack / decay);
}

}  // namespace

double Envelope::level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return heldLevel(*this, t);
  const double releaseTime = std::max(0.001, release);
  const double x = (t - gate) / releaseTime;
  if (x >= 1.0) return 0.0;
  // A squared ramp: falls fast like a natural release but lands exactly on zero.
  return heldLevel(*this, gate) * (1.0 - x) * (1.0 - x);
}

Envelope percussive(double decay, double attack) {
  return Envelope{.attack = attack, .decay = decay, .sustain = 0.0, .release = decay * 0.5};
}

}  // namespace vt::audio::synth
