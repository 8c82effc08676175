#include "platform/render/part_order.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace vt::render {
namespace {

struct Bounds {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
};

Bounds boundsOf(std::span<const MeshTriangle> triangles) {
  Bounds b;
  for (const MeshTriangle& tri : triangles) {
    for (const glm::vec3& p : tri.p) {
      b.min = glm::min(b.min, glm::vec2(p));
      b.max = glm::max(b.max, glm::vec2(p));
    }
  }
  return b;
}

// Depth of the nearest triangle covering screen point `at`, if any.
std::optional<float> frontDepthAt(std::span<const MeshTriangle> triangles, glm::vec2 at) {
  std::optional<float> nearest;
  for (const MeshTriangle& tri : triangles) {
    const glm::vec2 a(tri.p[0]), b(tri.p[1]), c(tri.p[2]);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12f) continue;
    const float u = ((b.x - at.x) * (c.y - at.y) - (c.x - at.x) * (b.y - at.y)) / area;
    const float v = ((c.x - at.x) * (a.y - at.y) - (a.x - at.x) * (c.y - at.y)) / area;
    const float w = 1.f - u - v;
    if (u < 0.f || v < 0.f || w < 0.f) continue;
    const float z = u * tri.p[0].z + v * tri.p[1].z + w * tri.p[2].z;
    if (!nearest || z < *nearest) nearest = z;
  }
  return nearest;
}

// +1 when part a is in front of part b where they overlap, -1 when behind, 0 when no shared
// point was found.
int compareAtOverlap(const PartView& a, const Bounds& ba, const PartView& b, const Bounds& bb) {
  const glm::vec2 lo = glm::max(ba.min, bb.min);
  const glm::vec2 hi = glm::min(ba.max, bb.max);
  if (lo.x > hi.x || lo.y > hi.y) return 0;
  // A few probes across the shared rectangle: its middle first, then a 3 by 3 grid.
  std::array<glm::vec2, 10> probes;
  probes[0] = (lo + hi) * 0.5f;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      probes[static_cast<std::size_t>(1 + i * 3 + j)] = lo + (hi - lo) * glm::vec2(0.2f + 0.3f * static_cast<float>(i), 0.2f + 0.3f * static_cast<float>(j));
    }
  }
  for (const glm::vec2 at : probes) {
    const auto za = frontDepthAt(a.triangles, at);
    if (!za) continue;
    const auto zb = frontDepthAt(b.triangles, at);
    if (!zb) continue;
    if (*za == *zb) continue;
    return *za < *zb ? 1 : -1;
  }
  return 0;
}

}  // namespace

std::vector<std::size_t> orderFarToNear(std::span<const PartView> parts) {
  const std::size_t n = parts.size();
  std::vector<Bounds> bounds(n);
  for (std::size_t i = 0; i < n; ++i) bounds[i] = boundsOf(parts[i].triangles);

  // waiting[i] counts the parts still to be drawn before part i; unlocks[j] lists the parts
  // waiting for part j.
  std::vector<std::vector<std::size_t>> unlocks(n);
  std::vector<int> waiting(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if (parts[i].triangles.empty()) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (parts[j].triangles.empty()) continue;
      const int front = compareAtOverlap(parts[i], bounds[i], parts[j], bounds[j]);
      if (front > 0) {
        unlocks[j].push_back(i);
        ++waiting[i];
      } else if (front < 0) {
        unlocks[i].push_back(j);
        ++waiting[j];
      }
    }
  }

  // Among the parts free to go, the farthest goes first; a cycle (possible where parts cut into
  // each other) is broken by taking the farthest part that is left.
  std::vector<std::size_t> order;
  order.reserve(n);
  std::vector<bool> placed(n, false);
  while (order.size() < n) {
    std::optional<std::size_t> pick;
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < n; ++i) {
      if (placed[i]) continue;
      if (!fallback || parts[i].depth > parts[*fallback].depth) fallback = i;
      if (waiting[i] == 0 && (!pick || parts[i].depth > parts[*pick].depth)) pick = i;
    }
    const std::size_t next = pick ? *pick : *fallback;
    placed[next] = true;
    order.push_back(next);
    for (const std::size_t later : unlocks[next]) --waiting[later];
  }
  return order;
}

}  // namespace vt::render
