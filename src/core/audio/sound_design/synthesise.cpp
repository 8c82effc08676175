/*
 * Turns a sound name into a finished clip. A table pairs each name with the function that mixes
 * it; synthesise() finds the row, runs the function at the requested rate, then levels and fades
 * an effect but passes music through as mixed.
 */
#include "core/audio/sound_design/synthesise.hpp"

#include "core/audio/sound_design/effects.hpp"
#include "core/audio/sound_design/tracks.hpp"

#include <array>
#include <string>

namespace vt::sound_design {
namespace {

struct Recipe {
  std::string_view name;
  Mix (*make)(int sampleRate);
  bool music;
};

// The names have to match kAllClipNames letter for letter, since a name without a row here gets no
// clip.
constexpr std::array<Recipe, 12> kRecipes = {{
    {"pass", passEffect, false},
    {"fail", failEffect, false},
    {"Button", buttonEffect, false},
    {"Getcoin", getcoinEffect, false},
    {"Getcard", getcardEffect, false},
    {"Hit", hitEffect, false},
    {"Skinunlock", skinunlockEffect, false},
    {"Skinupgrade", skinupgradeEffect, false},
    {"SuperHit", superHitEffect, false},
    {"SuperHitPerson", superHitPersonEffect, false},
    {"NormalBGM", normalMusic, true},
    {"SuperBGM", superMusic, true},
}};

}  // namespace

std::optional<audio::Clip> synthesise(std::string_view name, int sampleRate) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name != name) continue;
    Mix mix = recipe.make(sampleRate);
    if (recipe.music) return mix.toClip(std::string(name), 2);  // already levelled, and must not fade
    mix.normalise(kEffectPeak);
    mix.fadeEdges(0.0, 0.015);  // the room tail is cut at the clip's end; fade it instead
    return mix.toClip(std::string(name), 1);
  }
  return std::nullopt;
}

}  // namespace vt::sound_design
