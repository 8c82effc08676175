/*
 * Builds the drawing settings of the match from the scene's configuration: the field, goals and
 * ball first, then a look for each effect, filed under the name of the object that emits it. A
 * look pairs a function that turns a colour into a particle system with a style saying how and in
 * which layer the particles are blended. The functions at the top are those colour-to-system
 * steps; matchLook decides which effect and which child gets which.
 */
#include "app/match_look.hpp"

#include "core/look/match_drawing.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/scene_config.hpp"
#include "core/look/effect_presets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vt::app {
namespace {

render::ParticleStyle style(render::ParticleLook look, render::Blend blend, render::Layer layer, float core, float halo) {
  render::ParticleStyle s;
  s.look = look;
  s.blend = blend;
  s.layer = layer;
  s.core = core;
  s.halo = halo;
  return s;
}

// Little sparks shed by a flying ball, in its colour.
render::ParticleSystemDef trailSparks(glm::vec4 color) {
  render::ParticleSystemDef def;
  // No burst: the sparks come from the steady emission rate alone.
  def.burstCount = 0;
  def.emissionRate = 45.f;
  def.lifetime = {0.2f, 0.35f};
  def.speed = {0.3f, 1.2f};
  def.size = {0.15f, 0.3f};
  def.sizeOverLife = {1.f, 0.7f, 0.f};
  // Starts two fifths of the way to white, so a channel of 0.5 becomes 0.7, and ends in the plain
  // colour at zero alpha.
  def.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.4f), 0.9f);
  def.endColor = glm::vec4(glm::vec3(color), 0.f);
  def.radius = 0.2f;
  def.velocityScale = {1.f, 1.f, 0.f};
  return def;
}

// Bright discs thrown up and out of the goal, falling back as they fade.
render::ParticleSystemDef confetti(glm::vec4 color) {
  // Only the fields set below differ from the goal burst preset; a change to the preset reaches
  // the rest.
  render::ParticleSystemDef def = look::presets::goalBurst(color);
  def.size = {0.16f, 0.3f};
  def.sizeOverLife = {1.f, 1.f, 0.6f};
  def.speed = {4.f, 9.f};
  def.startColor = glm::vec4(glm::vec3(color), 1.f);
  def.endColor = glm::vec4(glm::vec3(color), 0.f);
  def.colorFadeStart = 0.6f;
  def.colorJitter = 0.2f;
  return def;
}

// A short white-hot flash of sparks where a ball lands.
render::ParticleSystemDef flash(glm::vec4 color) {
  render::ParticleSystemDef def = look::presets::hitBurst();
  def.size = {0.25f, 0.45f};
  def.speed = {2.f, 5.f};
  def.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.3f), 0.85f);
  def.endColor = glm::vec4(glm::vec3(color), 0.f);
  return def;
}

// The defender-hit puff, coloured by its emitter.
render::ParticleSystemDef hitPuff(glm::vec4 color) {
  render::ParticleSystemDef def = look::presets::hitBurst();
  def.startColor = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.35f), 1.f);
  def.endColor = glm::vec4(glm::vec3(color) * 0.8f, 0.f);
  return def;
}

}  // namespace

render::ScenePassDef matchLook(const MatchConfig& config, const GameManager& game) {
  using render::Layer;
  using render::ParticleLook;
  look::MatchDrawingDef drawing;
  drawing.goalMouthName = config.mouthName;
  drawing.ballModelName = config.ball.modelName;
  drawing.pitch.halfwayY = config.ringPivotPosition.y;
  // The centre circle is drawn where the ring turns.
  drawing.centreCircleRadius = [&game] { return game.positionTouchBorder; };
  render::ScenePassDef def = look::matchDrawing(std::move(drawing));

  // Each effect is an emitter with child emitters named <effect>_1, <effect>_2, ...
  auto lookEffect = [&def](const EffectConfig& effect, const std::vector<render::EffectLook>& looks) {
    // The list must hold at least one look: front() needs it, and size() - 1 would wrap around on
    // an empty one.
    def.effects[effect.name] = looks.front();
    for (std::size_t i = 0; i < effect.children.size(); ++i) {
      // Child i + 1 takes look i + 1, and children beyond the list repeat its last look. With
      // three looks the children _1, _2 and _3 get looks 1, 2 and 2, counting from 0.
      def.effects[fmt::format("{}_{}", effect.name, i + 1)] = looks[std::min(i + 1, looks.size() - 1)];
    }
  };
  const render::EffectLook confettiLook{confetti, style(ParticleLook::Solid, render::Blend::Alpha, Layer::Overlay, 0.f, 0.f)};
  const render::EffectLook flashLook{flash, style(ParticleLook::Soft, render::Blend::Additive, Layer::Overlay, 0.4f, 0.f)};
  const render::EffectLook puffLook{hitPuff, style(ParticleLook::Soft, render::Blend::Additive, Layer::Overlay, 0.35f, 0.f)};
  lookEffect(config.hitGoal, {confettiLook, flashLook, confettiLook});
  lookEffect(config.hitPlayer, {puffLook, flashLook});
  // This name and the next are fixed here instead of coming from the configuration.
  def.effects["Trail"] = {trailSparks, style(ParticleLook::Soft, render::Blend::Additive, Layer::World, 0.f, 0.f)};
  def.effects["SuperFx"] = {[](glm::vec4 c) { return look::presets::superGlow(c); },
                            style(ParticleLook::Soft, render::Blend::Additive, Layer::World, 0.3f, 0.f)};
  return def;
}

}  // namespace vt::app
