#pragma once
// How a match scene is drawn under any screen: the pitch behind everything with a goal around
// each goal mouth, the balls, and the looks of effects that have none of their own.
#include "core/look/ball.hpp"
#include "core/look/goal.hpp"
#include "core/look/pitch.hpp"
#include "platform/render/color.hpp"
#include "platform/render/scene_pass.hpp"

#include <functional>
#include <string>

namespace vt::look {

struct MatchDrawingDef {
  /// A sprite whose object's name contains this is a goal mouth: drawn as the glowing strip with
  /// the goal's frame and net around it (empty: there are none).
  std::string goalMouthName;
  /// MeshRenderers of this model name are soccer balls (empty: there are none).
  std::string ballModelName;
  /// The pitch; its area follows the camera's view and its goal line the first goal mouth.
  PitchDef pitch{};
  /// Asked at each drawing for the centre circle's radius; a positive answer replaces the
  /// pitch's own.
  std::function<float()> centreCircleRadius{};
  /// The goal's frame and net; its rect is fitted around each goal mouth.
  GoalDef goal{};
  /// How far the goal's frame reaches past each end of the mouth.
  float goalSideMargin = 0.3f;
  /// How far the net reaches behind the mouth's back edge.
  float goalDepth = 1.4f;
  /// The balls' size, shadow and hop.
  BallLook ball{};
  /// Colour of a frame without a camera.
  glm::vec4 clearColor = render::rgb(46, 120, 52);
};

/// The scene pass settings that draw a match as `def` says; effects without a look of their own
/// burst (one-shots) or glow (looping ones).
render::ScenePassDef matchDrawing(MatchDrawingDef def);

}  // namespace vt::look
