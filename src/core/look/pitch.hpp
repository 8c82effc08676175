#pragma once
// The pitch: mown grass stripes and white markings, with the goal at the top.
#include "platform/render/batcher.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/shapes.hpp"

#include <glm/glm.hpp>

namespace vt::look {

struct PitchDef {
  /// The grass, in world units; usually the camera's visible rectangle.
  render::Rect area{{-5.625f, -10.f}, {5.625f, 10.f}};
  /// Depth of the grass.
  float z = render::kGroundZ;
  /// Mown bands across the pitch, counted over the area's height.
  int stripes = 10;
  /// The two grass tones, alternating from the bottom.
  glm::vec4 grassLight = render::rgb(104, 196, 82);
  glm::vec4 grassDark = render::rgb(88, 178, 70);
  /// Colour of the markings.
  glm::vec4 lineColor{1.f, 1.f, 1.f, 0.85f};
  /// Width of the markings.
  float lineWidth = 0.12f;
  /// Distance of the touchlines from the area's sides; negative leaves them out.
  float touchlineInset = 0.35f;
  /// World y of the goal line (the top markings hang from it).
  float goalLineY = 8.2f;
  /// World y of the halfway line.
  float halfwayY = -2.f;
  /// Radius of the centre circle on the halfway line (0 leaves it out).
  float centreCircleRadius = 2.4f;
  /// Width and depth of the penalty box below the goal line.
  glm::vec2 penaltyBox{7.6f, 3.4f};
  /// Width and depth of the goal area below the goal line.
  glm::vec2 goalArea{3.8f, 1.2f};
  /// Distance of the penalty spot from the goal line.
  float penaltySpot = 2.4f;
  /// Radius of the arc around the penalty spot, drawn outside the box.
  float penaltyArcRadius = 1.7f;
  /// Darkening towards the area's edges (0 none).
  float vignette = 0.18f;
};

/// Draws the pitch in a Ground group of its own; draw it first.
void drawPitch(render::Batcher& batcher, const PitchDef& def);

}  // namespace vt::look
