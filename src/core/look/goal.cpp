/*
 * Draws a goal from above in two stages and, separately, its glowing mouth. The footprint is first
 * turned into bars and four roof corners, and the shadow, net and frame are all derived from that
 * one shape, so they stay aligned. Shadow and floor go into a Ground group, then net and frame
 * into a second group. The helpers submit into whichever group is open, so a group must be begun
 * before they run.
 */
#include "core/look/goal.hpp"

#include "platform/render/mesh.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt::look {

using namespace render;

namespace {

struct Segment {
  glm::vec3 a;
  glm::vec3 b;
};

// The goal's frame bars and the roof of its net, in world space.
struct GoalShape {
  std::vector<Segment> frame;
  glm::vec3 roof[4];  // front left, front right, back right, back left
};

GoalShape shapeOf(const GoalDef& def) {
  const Rect& r = def.rect;
  const float ground = def.groundZ;
  // Smaller z is nearer the camera, so height is subtracted: with the ground at 0 and a height of
  // 1.3, the crossbar lies at -1.3 and the back of the net at -0.78.
  const float top = ground - def.height;
  // The net's back hangs lower than the crossbar, as real nets sag towards their back frame.
  const float backTop = ground - def.height * 0.6f;
  GoalShape shape;
  const glm::vec3 fl(r.min.x, r.min.y, top), fr(r.max.x, r.min.y, top);
  const glm::vec3 bl(r.min.x, r.max.y, backTop), br(r.max.x, r.max.y, backTop);
  // Two front posts, the crossbar, two sloping side bars and the back bar. Only the front posts
  // reach the ground.
  shape.frame = {{{r.min.x, r.min.y, ground}, fl}, {{r.max.x, r.min.y, ground}, fr}, {fl, fr},
                 {fl, bl}, {fr, br}, {bl, br}};
  // The corners run around the outline, as fillQuad takes them. Both roofAt helpers rely on this
  // order, pairing 0 with 3 and 1 with 2.
  shape.roof[0] = fl;
  shape.roof[1] = fr;
  shape.roof[2] = br;
  shape.roof[3] = bl;
  return shape;
}

// Slides a point along the light until it reaches the ground. With a light direction of (0.6, 0,
// 0.8), a point 1.3 above the ground moves 1.3 / 0.8 = 1.625 steps, which is 0.975 in x. A point
// at or below the ground stays where it is.
glm::vec3 shadowPoint(const Light& light, glm::vec3 p, float groundZ) {
  glm::vec3 d = glm::normalize(light.direction);
  // Keeps a flat or upward light from dividing by zero or throwing the shadow endlessly far; the
  // shift is at most 5 times the height.
  d.z = std::max(d.z, 0.2f);
  return p + d * (std::max(0.f, groundZ - p.z) / d.z);
}

// A cylinder mesh between two points.
glm::mat4 barBetween(glm::vec3 a, glm::vec3 b) {
  // The points must differ, or the division by the length below fails. The length goes into the y
  // column alone, so the caller can scale the thickness separately.
  const glm::vec3 along = b - a;
  const float length = glm::length(along);
  const glm::vec3 y = along / length;
  // The helper must not be parallel to the bar, or the cross product vanishes. Bars that run
  // nearly along z therefore use the x axis instead.
  const glm::vec3 helper = std::abs(y.z) < 0.9f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(1.f, 0.f, 0.f);
  const glm::vec3 x = glm::normalize(glm::cross(y, helper));
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(1.f);
  m[0] = glm::vec4(x, 0.f);
  m[1] = glm::vec4(y * length, 0.f);
  m[2] = glm::vec4(z, 0.f);
  m[3] = glm::vec4((a + b) * 0.5f, 1.f);
  return m;
}

void drawGround(Batcher& batcher, const GoalDef& def, const GoalShape& shape) {
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  batcher.beginGroup(group);
  const float z = def.groundZ;
  fillRect(batcher, def.rect, z, {0.f, 0.08f, 0.f, 0.18f});
  const Light& light = batcher.light();
  const glm::vec4 netShadow(0.f, 0.06f, 0.f, 0.12f);
  const glm::vec4 frameShadow(0.f, 0.06f, 0.f, 0.28f);
  // Blends the corners: u runs from left to right, v from front to back.
  auto roofAt = [&](float u, float v) {
    const glm::vec3 front = glm::mix(shape.roof[0], shape.roof[1], u);
    const glm::vec3 back = glm::mix(shape.roof[3], shape.roof[2], u);
    return glm::mix(front, back, v);
  };
  const Rect& r = def.rect;
  // Rounds to whole cells, so the real spacing may differ a little from netSpacing. The default
  // footprint of 3.6 by 1.4 at 0.26 gives 14 by 5 cells, hence 13 and 4 inner cords. drawNet must
  // count the same way, or the shadows no longer match the cords.
  const int across = std::max(1, static_cast<int>(std::round(r.size().x / def.netSpacing)));
  const int deep = std::max(1, static_cast<int>(std::round(r.size().y / def.netSpacing)));
  // Starts at 1 and stops before the last, because the outer edges are already frame bars.
  for (int i = 1; i < across; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(across);
    strokeLine(batcher, glm::vec2(shadowPoint(light, roofAt(u, 0.f), z)), glm::vec2(shadowPoint(light, roofAt(u, 1.f), z)),
               def.cordWidth, z, netShadow);
  }
  for (int j = 1; j < deep; ++j) {
    const float v = static_cast<float>(j) / static_cast<float>(deep);
    strokeLine(batcher, glm::vec2(shadowPoint(light, roofAt(0.f, v), z)), glm::vec2(shadowPoint(light, roofAt(1.f, v), z)),
               def.cordWidth, z, netShadow);
  }
  for (const Segment& bar : shape.frame) {
    strokeLine(batcher, glm::vec2(shadowPoint(light, bar.a, z)), glm::vec2(shadowPoint(light, bar.b, z)),
               def.postRadius * 2.f, z, frameShadow);
  }
}

void drawNet(Batcher& batcher, const GoalDef& def, const GoalShape& shape) {
  const Rect& r = def.rect;
  // A faint veil over the whole roof, so the net reads as a surface and not only as lines.
  const glm::vec4 veil(def.netColor.r, def.netColor.g, def.netColor.b, def.netColor.a * 0.22f);
  fillQuad(batcher, shape.roof, {veil, veil, veil, veil});
  // Moves the cords slightly towards the camera so that they do not share the depth of the veil.
  const glm::vec3 lift(0.f, 0.f, -0.01f);
  auto roofAt = [&](float u, float v) {
    const glm::vec3 front = glm::mix(shape.roof[0], shape.roof[1], u);
    const glm::vec3 back = glm::mix(shape.roof[3], shape.roof[2], u);
    return glm::mix(front, back, v) + lift;
  };
  const float cord = def.cordWidth;
  auto cordBetween = [&](glm::vec3 a, glm::vec3 b) {
    const glm::vec3 along = glm::normalize(b - a);
    // The width is laid out in x and y only, so a cord faces the camera. A sloping cord comes out
    // slightly narrower, and one running straight along z would have no width.
    const glm::vec3 side = glm::vec3(-along.y, along.x, 0.f) * (cord * 0.5f);
    fillQuad(batcher, {a - side, b - side, b + side, a + side}, {def.netColor, def.netColor, def.netColor, def.netColor});
  };
  const int across = std::max(1, static_cast<int>(std::round(r.size().x / def.netSpacing)));
  const int deep = std::max(1, static_cast<int>(std::round(r.size().y / def.netSpacing)));
  for (int i = 1; i < across; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(across);
    cordBetween(roofAt(u, 0.f), roofAt(u, 1.f));
  }
  for (int j = 1; j < deep; ++j) {
    const float v = static_cast<float>(j) / static_cast<float>(deep);
    cordBetween(roofAt(0.f, v), roofAt(1.f, v));
  }
}

void drawFrame(Batcher& batcher, const GoalDef& def, const GoalShape& shape) {
  // Both meshes are built on first use and shared by all goals; the radius of a goal enters only
  // through the scale.
  static const Mesh bar = makeCylinder(1.f, 1.f, 1.f, {.segments = 10});
  static const Mesh knot = makeSphere(glm::vec3(2.f), {.segments = 10, .rings = 6});
  const Surface surface{def.frameColor, 0.35f, 20.f};
  for (const Segment& segment : shape.frame) {
    // The scale on the right applies first, in the bar's own axes, so it sets the thickness and
    // leaves the length from barBetween alone.
    const glm::mat4 world = barBetween(segment.a, segment.b) * glm::scale(glm::mat4(1.f), {def.postRadius, 1.f, def.postRadius});
    submitMesh(batcher, bar, world, {&surface, 1});
  }
  // Knots cover the open joints where bars meet at the roof corners.
  for (int corner = 0; corner < 4; ++corner) {
    const glm::mat4 world = glm::translate(glm::mat4(1.f), shape.roof[corner]) * glm::scale(glm::mat4(1.f), glm::vec3(def.postRadius));
    submitMesh(batcher, knot, world, {&surface, 1});
  }
}

}  // namespace

void drawGoal(Batcher& batcher, const GoalDef& def) {
  const GoalShape shape = shapeOf(def);
  drawGround(batcher, def, shape);
  GroupDef group;
  group.anchor = glm::vec3(def.rect.center().x, def.rect.max.y, def.groundZ);
  batcher.beginGroup(group);
  drawNet(batcher, def, shape);
  drawFrame(batcher, def, shape);
}

void drawGoalMouth(Batcher& batcher, const Rect& rect, glm::vec4 color, float z) {
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  batcher.beginGroup(group);
  // The glow reaches 60% of the shorter side: a mouth of 3 by 0.5 glows 0.3 outwards.
  const float glow = std::min(rect.size().x, rect.size().y) * 0.6f;
  const glm::vec4 edge = fade(color, 0.f);
  const glm::vec4 body = fade(color, 0.85f);
  const Rect& r = rect;
  // Glow fading outwards on all four sides, then the strip itself with a lighter middle.
  fillQuad(batcher, {{r.min.x - glow, r.min.y - glow, z}, {r.max.x + glow, r.min.y - glow, z}, {r.max.x, r.min.y, z}, {r.min.x, r.min.y, z}},
           {edge, edge, body, body});
  fillQuad(batcher, {{r.min.x, r.max.y, z}, {r.max.x, r.max.y, z}, {r.max.x + glow, r.max.y + glow, z}, {r.min.x - glow, r.max.y + glow, z}},
           {body, body, edge, edge});
  fillQuad(batcher, {{r.min.x - glow, r.min.y - glow, z}, {r.min.x, r.min.y, z}, {r.min.x, r.max.y, z}, {r.min.x - glow, r.max.y + glow, z}},
           {edge, body, body, edge});
  fillQuad(batcher, {{r.max.x, r.min.y, z}, {r.max.x + glow, r.min.y - glow, z}, {r.max.x + glow, r.max.y + glow, z}, {r.max.x, r.max.y, z}},
           {body, edge, edge, body});
  const glm::vec4 light(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.45f), 0.95f);
  const float mid = r.center().y;
  // Split at mid height because colours are set only at corners; a single quad could not be
  // lighter in its middle.
  fillQuad(batcher, {{r.min.x, r.min.y, z}, {r.max.x, r.min.y, z}, {r.max.x, mid, z}, {r.min.x, mid, z}}, {body, body, light, light});
  fillQuad(batcher, {{r.min.x, mid, z}, {r.max.x, mid, z}, {r.max.x, r.max.y, z}, {r.min.x, r.max.y, z}}, {light, light, body, body});
}

}  // namespace vt::look
