/*
 * Builds the pitch from flat shapes that all lie at def.z: striped grass, then line markings, then
 * darkened edges. drawPitch puts the three steps into one ground-layer group with triangle sorting
 * off, so the order of the calls decides what covers what, and swapping them would bury the lines
 * or leave them outside the edge shading. Grass and edges follow def.area, while the goal line,
 * boxes and spot hang down from goalLineY and are centred on x = 0.
 */
#include "platform/render/pitch.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt::render {
namespace {

void drawGrass(Batcher& batcher, const PitchDef& def) {
  const Rect& a = def.area;
  // A count of zero or less becomes one stripe, which keeps the division below finite. An area 20
  // high with 8 stripes has bands of 2.5, and stripe 3 starts 7.5 above min.y in grassDark.
  const int stripes = std::max(def.stripes, 1);
  const float band = a.size().y / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    const glm::vec4 base = (i % 2 == 0) ? def.grassLight : def.grassDark;
    const float y0 = a.min.y + band * static_cast<float>(i);
    // A faint shade across each band reads as mown grass rather than flat paint.
    fillRectVertical(batcher, {{a.min.x, y0}, {a.max.x, y0 + band}}, def.z, shade(base, 0.97f), shade(base, 1.02f));
  }
}

void drawVignette(Batcher& batcher, const PitchDef& def) {
  if (def.vignette <= 0.f) return;
  const Rect& a = def.area;
  // The four strips are 22% of the shorter side deep, so 2.2 on a 10 by 20 area. They overlap in
  // the corners, which therefore come out darker than the sides.
  const float depth = std::min(a.size().x, a.size().y) * 0.22f;
  const glm::vec4 dark(0.f, 0.05f, 0.f, def.vignette);
  const glm::vec4 clear(0.f, 0.05f, 0.f, 0.f);
  const float z = def.z;
  fillQuad(batcher, {{a.min.x, a.min.y, z}, {a.min.x + depth, a.min.y, z}, {a.min.x + depth, a.max.y, z}, {a.min.x, a.max.y, z}},
           {dark, clear, clear, dark});
  fillQuad(batcher, {{a.max.x - depth, a.min.y, z}, {a.max.x, a.min.y, z}, {a.max.x, a.max.y, z}, {a.max.x - depth, a.max.y, z}},
           {clear, dark, dark, clear});
  fillQuad(batcher, {{a.min.x, a.min.y, z}, {a.max.x, a.min.y, z}, {a.max.x, a.min.y + depth, z}, {a.min.x, a.min.y + depth, z}},
           {dark, dark, clear, clear});
  fillQuad(batcher, {{a.min.x, a.max.y - depth, z}, {a.max.x, a.max.y - depth, z}, {a.max.x, a.max.y, z}, {a.min.x, a.max.y, z}},
           {clear, clear, dark, dark});
}

void drawMarkings(Batcher& batcher, const PitchDef& def) {
  const float w = def.lineWidth;
  const float z = def.z;
  const glm::vec4 c = def.lineColor;
  const Rect& a = def.area;
  const float left = a.min.x + def.touchlineInset;
  const float right = a.max.x - def.touchlineInset;

  // A negative inset leaves the touchlines out. It also moves left and right beyond the area, so
  // the goal and halfway lines run past its sides.
  if (def.touchlineInset >= 0.f) {
    strokeLine(batcher, {left + w * 0.5f, a.min.y}, {left + w * 0.5f, def.goalLineY}, w, z, c);
    strokeLine(batcher, {right - w * 0.5f, a.min.y}, {right - w * 0.5f, def.goalLineY}, w, z, c);
  }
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
  // The arc meets the box edge where cos(half) = below / radius. With a box 16.5 deep, the spot at
  // 11 and a radius of 9.15, below is 5.5 and half about 53 degrees, so the arc runs from -143 to
  // -37 around straight down (-90). A radius no larger than below stays inside the box and draws
  // nothing.
  if (def.penaltyArcRadius > below) {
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

}  // namespace vt::render
