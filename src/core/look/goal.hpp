#pragma once
// The goal (frame and net, seen from above with its shadow) and the tinted goal mouth.
#include "platform/render/batcher.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/shapes.hpp"

#include <glm/glm.hpp>

namespace vt::look {

struct GoalDef {
  /// Footprint on the ground: x from post to post, y from the goal line (min.y) to the back of the
  /// net (max.y).
  render::Rect rect{{-1.8f, 8.2f}, {1.8f, 9.6f}};
  /// Height of the crossbar above the ground, towards the camera.
  float height = 1.3f;
  /// Radius of the posts and the crossbar.
  float postRadius = 0.11f;
  /// Colour of the frame.
  glm::vec4 frameColor = render::rgb(250, 250, 246);
  /// Colour of the net's cords.
  glm::vec4 netColor{1.f, 1.f, 1.f, 0.55f};
  /// Distance between the cords.
  float netSpacing = 0.26f;
  /// Thickness of a cord.
  float cordWidth = 0.045f;
  /// Depth of the ground the goal stands on.
  float groundZ = render::kGroundZ;
};

/// Draws the goal's shadow and floor on the Ground layer, then its net and frame in the World layer.
void drawGoal(render::Batcher& batcher, const GoalDef& def);

/// Draws the goal mouth: a glowing strip of `color` over `rect`, on the Ground layer.
void drawGoalMouth(render::Batcher& batcher, const render::Rect& rect, glm::vec4 color, float z = render::kGroundZ);

}  // namespace vt::look
