/*
 * Paints the pitch as flat layers in one unsorted Ground group, so the order of submission
 * matters: grass, then markings, then the vignette, which darkens the lines along with the grass.
 * Markings are placed from the goal line, the halfway line and x = 0, while grass and vignette
 * follow the area.
 */
#include "core/look/pitch.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt::look {

using namespace render;

namespace {

void drawGrass(Batcher& batcher, const PitchDef& def) {
  const Rect& a = def.area;
  // At least one stripe, so the height is never divided by zero. The default area gives 20 / 10 =
  // 2 units for each band.
  const int stripes = std::max(def.stripes, 1);
  const float band = a.size().y / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    const glm::vec4 base = (i % 2 == 0) ? def.grassLight : def.grassDark;
    const float y0 = a.min.y + band * static_cast<float>(i);
    fillRect(batcher, {{a.min.x, y0}, {a.max.x, y0 + band}}, def.z, base);
  }
}

void drawVignette(Batcher& batcher, const PitchDef& def) {
  if (def.vignette <= 0.f) return;
  const Rect& a = def.area;
  const float depth = std::min(a.size().x, a.size().y) * 0.14f;
  // Nested frames of even shade, darkest outside: flat fills are much cheaper than gradients on
  // the software renderer, and at these strengths the steps do not show.
  constexpr int kSteps = 12;
  const float step = depth / kSteps;
  for (int k = 0; k < kSteps; ++k) {
    const float outer = step * static_cast<float>(k);
    const float inner = outer + step;
    // Fades in equal steps: the default 0.18 falls to 0.015 in the innermost of the 12 frames.
    const glm::vec4 dark(0.f, 0.05f, 0.f, def.vignette * (1.f - static_cast<float>(k) / kSteps));
    const Rect o{a.min + outer, a.max - outer};
    const Rect i{a.min + inner, a.max - inner};
    // The first two strips take the full width and the side strips only the height between them,
    // so corners are not darkened twice.
    fillRect(batcher, {{o.min.x, o.min.y}, {o.max.x, i.min.y}}, def.z, dark);
    fillRect(batcher, {{o.min.x, i.max.y}, {o.max.x, o.max.y}}, def.z, dark);
    fillRect(batcher, {{o.min.x, i.min.y}, {i.min.x, i.max.y}}, def.z, dark);
    fillRect(batcher, {{i.max.x, i.min.y}, {o.max.x, i.max.y}}, def.z, dark);
  }
}

void drawMarkings(Batcher& batcher, const PitchDef& def) {
  const float w = def.lineWidth;
  const float z = def.z;
  const glm::vec4 c = def.lineColor;
  const Rect& a = def.area;
  const float left = a.min.x + def.touchlineInset;
  const float right = a.max.x - def.touchlineInset;

  if (def.touchlineInset >= 0.f) {
    // Shifted inwards by half the width, so the outer edge of the line lies exactly on the inset.
    strokeLine(batcher, {left + w * 0.5f, a.min.y}, {left + w * 0.5f, def.goalLineY}, w, z, c);
    strokeLine(batcher, {right - w * 0.5f, a.min.y}, {right - w * 0.5f, def.goalLineY}, w, z, c);
  }
  // A negative inset puts both ends outside the area, so these two lines then run past its sides.
  strokeLine(batcher, {left, def.goalLineY - w * 0.5f}, {right, def.goalLineY - w * 0.5f}, w, z, c);
  strokeLine(batcher, {left, def.halfwayY}, {right, def.halfwayY}, w, z, c);
  if (def.centreCircleRadius > 0.f) {
    strokeArc(batcher, {0.f, def.halfwayY}, def.centreCircleRadius, w, z, c);
    fillDisc(batcher, {0.f, def.halfwayY}, w * 1.3f, z, c, 16);
  }

  const Rect box{{-def.penaltyBox.x * 0.5f, def.goalLineY - def.penaltyBox.y}, {def.penaltyBox.x * 0.5f, def.goalLineY}};
  strokeRect(batcher, box, w, z, c);
  const Rect area{{-def.goalArea.x * 0.5f, def.goalLineY - def.goalArea.y}, {def.goalArea.x * 0.5f, def.goalLineY}};
  strokeRect(batcher, area, w, z, c);

  const glm::vec2 spot(0.f, def.goalLineY - def.penaltySpot);
  fillDisc(batcher, spot, w * 1.1f, z, c, 12);
  // The arc shows only where it leaves the box: below the box's bottom edge.
  const float below = spot.y - box.min.y;
  if (def.penaltyArcRadius > below) {
    // Half the visible angle, measured from straight down (-90 degrees). By default the spot is at
    // 5.8 and the box edge at 4.8, so acos(1 / 1.7) is about 54 and the arc runs from -144 to -36.
    const float half = glm::degrees(std::acos(std::clamp(below / def.penaltyArcRadius, -1.f, 1.f)));
    strokeArc(batcher, spot, def.penaltyArcRadius, w, z, c, -90.f - half, -90.f + half, 24);
  }
}

}  // namespace

void drawPitch(Batcher& batcher, const PitchDef& def) {
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  batcher.beginGroup(group);
  drawGrass(batcher, def);
  drawMarkings(batcher, def);
  drawVignette(batcher, def);
}

}  // namespace vt::look
