#pragma once
// The game's effect sounds. Each returns a mix of the whole sound, tail included; the caller
// levels it and turns it into a clip.
#include "platform/audio/synth/mix.hpp"

namespace vt::sound_design {

using audio::synth::Mix;

/// A ball counts: a soft kick thump with a bright ping.
Mix hitEffect(int sampleRate);
/// A super ball counts: a bigger thump, a sparkling chord and glitter.
Mix superHitEffect(int sampleRate);
/// A super ball knocks a defender out: a whoosh that lands on a punchy thud.
Mix superHitPersonEffect(int sampleRate);
/// The level is passed: a short rising brass fanfare ending on a held major chord.
Mix passEffect(int sampleRate);
/// The level is lost: a descending "wah-wah" trombone, more comic than sad.
Mix failEffect(int sampleRate);

/// Any button: a tiny click and a round pop.
Mix buttonEffect(int sampleRate);
/// Coins collected: two quick coin chimes.
Mix getcoinEffect(int sampleRate);
/// A card is revealed: a flip swish, a flap and a chime.
Mix getcardEffect(int sampleRate);
/// A skin is unlocked: a magical rising arpeggio opening into a shimmering chord.
Mix skinunlockEffect(int sampleRate);
/// A skin gains a level: a wobbling power-up sweep that ends on a ding.
Mix skinupgradeEffect(int sampleRate);

}  // namespace vt::sound_design
