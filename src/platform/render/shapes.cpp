/*
 * Turns simple shapes into flat triangles for a Batcher. The fill and stroke functions only add
 * triangles, so they need a group to be current already, while drawSprite and drawShadow begin
 * their own group and do not close it. Rectangles, lines and arcs all end in fillQuad, which cuts
 * four corners into two triangles; discs and circles are fans of triangles around their middle.
 */
#include "platform/render/shapes.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt::render {
namespace {

// One entry per quad corner, in the same order as the corners. With corners starting at (min x,
// min y) and going on to (max x, min y), v is 1 along the min y edge and 0 along the max y edge.
constexpr glm::vec2 kUv[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};

glm::vec2 onCircle(glm::vec2 center, float radius, float radians) {
  return center + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

// The texture is not passed here: it is the one set on the group begun beforehand.
void texturedQuad(Batcher& batcher, const glm::vec3 (&c)[4], glm::vec4 color) {
  batcher.addFlat({c[0], c[1], c[2]}, {color, color, color}, {kUv[0], kUv[1], kUv[2]});
  batcher.addFlat({c[0], c[2], c[3]}, {color, color, color}, {kUv[0], kUv[2], kUv[3]});
}

}  // namespace

// The corners must run around the outline, because the cut goes from corner 0 to corner 2;
// swapping two neighbours would make the triangles overlap. Both triangles use the colours of
// corners 0 and 2, so a gradient of four different colours shows a crease along that diagonal.
void fillQuad(Batcher& batcher, const glm::vec3 (&c)[4], const glm::vec4 (&k)[4]) {
  batcher.addFlat({c[0], c[1], c[2]}, {k[0], k[1], k[2]}, {kUv[0], kUv[1], kUv[2]});
  batcher.addFlat({c[0], c[2], c[3]}, {k[0], k[2], k[3]}, {kUv[0], kUv[2], kUv[3]});
}

void fillRect(Batcher& batcher, const Rect& rect, float z, glm::vec4 color) {
  fillRectVertical(batcher, rect, z, color, color);
}

void fillRectVertical(Batcher& batcher, const Rect& r, float z, glm::vec4 bottom, glm::vec4 top) {
  fillQuad(batcher, {{r.min.x, r.min.y, z}, {r.max.x, r.min.y, z}, {r.max.x, r.max.y, z}, {r.min.x, r.max.y, z}},
           {bottom, bottom, top, top});
}

void fillDisc(Batcher& batcher, glm::vec2 center, float radius, float z, glm::vec4 color, int segments) {
  // Fewer than three sides enclose no area, and a count of zero would divide by zero below.
  segments = std::max(segments, 3);
  const glm::vec3 middle(center, z);
  for (int i = 0; i < segments; ++i) {
    // Both angles come from the index instead of a running sum, so the end of one slice is
    // computed exactly like the start of the next and no gap opens between them.
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
    batcher.addFlat({middle, glm::vec3(onCircle(center, radius, a0), z), glm::vec3(onCircle(center, radius, a1), z)}, color);
  }
}

void strokeLine(Batcher& batcher, glm::vec2 a, glm::vec2 b, float width, float z, glm::vec4 color) {
  const glm::vec2 along = b - a;
  const float length = glm::length(along);
  // Two equal points have no direction, and the division below would be by zero.
  if (length <= 0.f) return;
  // The direction turned a quarter and scaled to half the width. From (0, 0) to (4, 0) with width
  // 2 it is (0, 1), so the corners are (0, -1), (4, -1), (4, 1) and (0, 1).
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  fillQuad(batcher, {glm::vec3(a - side, z), glm::vec3(b - side, z), glm::vec3(b + side, z), glm::vec3(a + side, z)},
           {color, color, color, color});
}

void strokeRect(Batcher& batcher, const Rect& r, float width, float z, glm::vec4 color) {
  const float w = width;
  // The two full-width bands take the corners and the side bands fit between them, so nothing is
  // covered twice, which would show in a translucent colour. For a 10 by 6 rectangle with width 1
  // the sides run from y = 1 to y = 5. This holds while the width is at most half the shorter
  // side.
  fillRect(batcher, {{r.min.x, r.min.y}, {r.max.x, r.min.y + w}}, z, color);
  fillRect(batcher, {{r.min.x, r.max.y - w}, {r.max.x, r.max.y}}, z, color);
  fillRect(batcher, {{r.min.x, r.min.y + w}, {r.min.x + w, r.max.y - w}}, z, color);
  fillRect(batcher, {{r.max.x - w, r.min.y + w}, {r.max.x, r.max.y - w}}, z, color);
}

void strokeArc(Batcher& batcher, glm::vec2 center, float radius, float width, float z, glm::vec4 color,
               float startDegrees, float endDegrees, int segments) {
  segments = std::max(segments, 1);
  const float inner = radius - width * 0.5f;
  const float outer = radius + width * 0.5f;
  const float start = glm::radians(startDegrees);
  // The step is signed: an end angle below the start draws the arc the other way round. The
  // defaults give 360 / 48 = 7.5 degrees per piece.
  const float step = glm::radians(endDegrees - startDegrees) / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a0 = start + step * static_cast<float>(i);
    const float a1 = a0 + step;
    fillQuad(batcher,
             {glm::vec3(onCircle(center, inner, a0), z), glm::vec3(onCircle(center, outer, a0), z),
              glm::vec3(onCircle(center, outer, a1), z), glm::vec3(onCircle(center, inner, a1), z)},
             {color, color, color, color});
  }
}

void drawSprite(Batcher& batcher, const glm::mat4& world, glm::vec2 size, glm::vec4 color, FlatShape shape, Layer layer) {
  GroupDef group;
  group.layer = layer;
  group.anchor = glm::vec3(world[3]);
  group.sortTriangles = false;
  // A translucent one (the soft ellipse under a player) costs far less as a stamp.
  group.stamped = true;
  batcher.beginGroup(group);
  // Local points go through the whole matrix, so its rotation and scale act on top of the given
  // size.
  auto at = [&](glm::vec2 local) { return glm::vec3(world * glm::vec4(local, 0.f, 1.f)); };
  // Half the size gives the rectangle's corners and also the two radii of the circle, which
  // becomes an ellipse when the sides differ.
  const glm::vec2 h = size * 0.5f;
  if (shape == FlatShape::Rect) {
    fillQuad(batcher, {at({-h.x, -h.y}), at({h.x, -h.y}), at({h.x, h.y}), at({-h.x, h.y})}, {color, color, color, color});
    return;
  }
  constexpr int kSegments = 32;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSegments;
    batcher.addFlat({at({0.f, 0.f}), at(h * glm::vec2(std::cos(a0), std::sin(a0))), at(h * glm::vec2(std::cos(a1), std::sin(a1)))},
                    color);
  }
}

void drawShadow(Batcher& batcher, glm::vec3 position, float radius, float strength, float groundZ) {
  const Light& light = batcher.light();
  glm::vec3 direction = glm::normalize(light.direction);
  // Light that grazes the ground would throw the shadow away; keep it close under the object.
  if (direction.z < 0.2f) direction = glm::normalize(glm::vec3(direction.x, direction.y, 0.2f));
  // Ground lies towards larger z. An object at or below it gets a travel of 0 and its shadow right
  // at its own x and y. With light (0.6, 0, 0.8) and an object 0.5 above the ground, travel is
  // 0.625 and the shadow shifts 0.375 in x. The limit on the light's slope keeps the shift within
  // five times the height.
  const float travel = std::max(0.f, groundZ - position.z) / direction.z;
  const glm::vec2 center = glm::vec2(position + direction * travel);
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  group.texture = batcher.softDotTexture();
  group.stamped = true;
  // Leaving before beginGroup keeps the caller's current group as it was.
  if (!group.texture) return;
  batcher.beginGroup(group);
  // The soft dot fades to nothing at its rim, so draw it a little larger than the object.
  const float r = radius * 1.35f;
  const glm::vec3 corners[4] = {{center.x - r, center.y - r, groundZ},
                                {center.x + r, center.y - r, groundZ},
                                {center.x + r, center.y + r, groundZ},
                                {center.x - r, center.y + r, groundZ}};
  texturedQuad(batcher, corners, {0.f, 0.f, 0.f, strength});
}

}  // namespace vt::render
