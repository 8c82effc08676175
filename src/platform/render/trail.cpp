/*
 * Records where an object has been and builds a ribbon from it. Trail::update ages, drops and
 * appends points and notes the live position as the head; drawTrail copies the points, joins the
 * head to them and turns each point's age into width and colour.
 */
#include "platform/render/trail.hpp"

#include <algorithm>

namespace vt::render {

Trail::Trail(const TrailDef& def) : def_(def) {}

void Trail::update(glm::vec3 position, float dt) {
  for (TrailPoint& point : points_) point.age += dt;
  std::erase_if(points_, [&](const TrailPoint& p) { return p.age >= def_.lifetime; });
  head_ = position;
  hasHead_ = true;
  const float minDistance = std::max(def_.minVertexDistance, 0.f);
  // Closer than the minimum only the head moves. With a minimum of 0 each update records a point,
  // even at rest.
  if (points_.empty() || glm::distance(points_.back().position, position) >= minDistance) {
    points_.push_back({position, 0.f});
  }
  // Signed, because an unsigned difference would wrap while the count is below the limit. With 65
  // points and a limit of 64, one goes from the front, the oldest.
  const auto excess = static_cast<std::ptrdiff_t>(points_.size()) - std::max(def_.maxPoints, 1);
  if (excess > 0) points_.erase(points_.begin(), points_.begin() + excess);
}

void Trail::clear() {
  points_.clear();
  hasHead_ = false;
}

void drawTrail(Batcher& batcher, const Trail& trail, Blend blend) {
  if (!trail.hasHead()) return;
  const TrailDef& def = trail.def();
  std::vector<TrailPoint> strip = trail.points();
  if (strip.empty() || glm::distance(strip.back().position, trail.head()) > 1e-4f) strip.push_back({trail.head(), 0.f});
  // A single point has no length. Returning before beginGroup leaves the current group untouched.
  if (strip.size() < 2) return;

  GroupDef group;
  group.anchor = trail.head() + glm::vec3(0.f, 0.f, 0.01f);
  group.sortTriangles = false;
  group.blend = blend;
  batcher.beginGroup(group);

  // Each point gets a left and right edge across the mean direction of its two segments, so
  // neighbouring quads share edges and never overlap.
  const std::size_t n = strip.size();
  std::vector<glm::vec3> left(n), right(n);
  std::vector<glm::vec4> colors(n);
  for (std::size_t i = 0; i < n; ++i) {
    // At either end the missing neighbour is the point itself, which gives a zero vector, so the
    // one real segment sets the direction.
    const glm::vec2 before = glm::vec2(strip[i].position - strip[i == 0 ? 0 : i - 1].position);
    const glm::vec2 after = glm::vec2(strip[i + 1 < n ? i + 1 : i].position - strip[i].position);
    glm::vec2 along = before + after;
    // Coinciding points, or a path that doubles straight back, cancel out and cannot be
    // normalized.
    if (glm::dot(along, along) < 1e-12f) along = {0.f, 1.f};
    along = glm::normalize(along);
    // Age 0.15 of a 0.3 lifetime gives t = 0.5, so widths 0.6 and 0 mix to 0.3, half of it on each
    // side.
    const float t = def.lifetime > 0.f ? std::clamp(strip[i].age / def.lifetime, 0.f, 1.f) : 1.f;
    const float halfWidth = 0.5f * glm::mix(def.startWidth, def.endWidth, t);
    const glm::vec3 side(-along.y * halfWidth, along.x * halfWidth, 0.f);
    left[i] = strip[i].position + side;
    right[i] = strip[i].position - side;
    colors[i] = glm::mix(def.startColor, def.endColor, t);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    batcher.addFlat({left[i], right[i], right[i + 1]}, {colors[i], colors[i], colors[i + 1]}, {glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f)});
    batcher.addFlat({left[i], right[i + 1], left[i + 1]}, {colors[i], colors[i + 1], colors[i + 1]}, {glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f)});
  }
}

}  // namespace vt::render
