/*
 * Turns a match definition into scene pass settings. The definition is moved into one shared,
 * constant copy that the callbacks hold, so it outlives this call. On each backdrop request, the
 * field is rebuilt from that copy, the camera's view and the frame's sprites, while balls go
 * through a mesh drawer registered under their model name.
 */
#include "core/look/match_drawing.hpp"

#include "core/look/field_backdrop.hpp"
#include "core/look/effect_presets.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"

#include <memory>
#include <utility>

namespace vt::look {
namespace {

std::shared_ptr<const render::Backdrop> fieldOf(const MatchDrawingDef& def, const render::BackdropFrame& frame) {
  auto field = std::make_shared<FieldBackdrop>();
  field->pitch = def.pitch;
  if (def.centreCircleRadius) {
    // An answer of zero or less keeps the pitch's own radius, so the callback cannot remove the
    // circle.
    if (const float radius = def.centreCircleRadius(); radius > 0) field->pitch.centreCircleRadius = radius;
  }
  field->pitch.area = frame.camera.visibleRect();
  if (!frame.sprites.empty()) field->pitch.goalLineY = frame.sprites.front()->worldBounds().first.y;
  for (const SpriteRenderer* mouth : frame.sprites) {
    const auto [lo, hi] = mouth->worldBounds();
    GoalView goal{{lo, hi}, mouth->color, def.goal};
    // A mouth from (-1.5, 8.2) to (1.5, 8.5) with the default margins gets a goal from (-1.8, 8.2)
    // to (1.8, 9.9).
    goal.goal.rect = {{lo.x - def.goalSideMargin, lo.y}, {hi.x + def.goalSideMargin, hi.y + def.goalDepth}};
    field->goals.push_back(goal);
  }
  return field;
}

}  // namespace

render::ScenePassDef matchDrawing(MatchDrawingDef def) {
  const auto shared = std::make_shared<const MatchDrawingDef>(std::move(def));
  render::ScenePassDef pass;
  pass.clearColor = shared->clearColor;
  pass.backdrop = [shared](const render::BackdropFrame& frame) { return fieldOf(*shared, frame); };
  // An empty name must be skipped here, since find with an empty string matches every object.
  if (!shared->goalMouthName.empty()) {
    pass.claimsSprite = [shared](const GameObject& object) {
      return object.name().find(shared->goalMouthName) != std::string::npos;
    };
  }
  if (!shared->ballModelName.empty()) {
    pass.meshDrawers[shared->ballModelName] = [shared](render::Batcher& batcher, const MeshRenderer& mesh) {
      drawSceneBall(batcher, mesh.gameObject(), mesh.tint, shared->ball);
    };
  }
  pass.defaultEffect.make = [](glm::vec4 color) { return look::presets::goalBurst(color); };
  pass.defaultEffect.style.blend = render::Blend::Additive;
  pass.defaultEffect.style.layer = render::Layer::Overlay;
  pass.defaultEffect.style.core = 0.45f;
  pass.defaultLoopingEffect.make = [](glm::vec4 color) { return look::presets::superGlow(color); };
  pass.defaultLoopingEffect.style.blend = render::Blend::Additive;
  pass.defaultLoopingEffect.style.layer = render::Layer::World;
  return pass;
}

}  // namespace vt::look
