/*
 * Builds simple shapes as triangle lists and feeds them to a Batcher. The makers work around the
 * origin and send their triangles through addOutward, which fixes the winding, so they may list
 * corners in either direction. Winding carries meaning from there on: culling reads a face's
 * outside from the cross product of its edges, so each step that applies a mirroring transform has
 * to swap two corners. Drawing goes from submitMesh through appendFacingCamera, which moves
 * triangles to world space and drops those facing away, to submitWorldTriangles, which picks
 * surfaces and calls the batcher.
 */
#include "platform/render/mesh.hpp"

#include "platform/render/batcher.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::render {
namespace {

// Adds a triangle wound to face away from `inside` (every shape here is convex around its centre).
void addOutward(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, std::uint8_t material = 0) {
  const glm::vec3 centroid = (a + b + c) / 3.f;
  // The cross product should point the same way as the line from the inside point to the centroid;
  // a negative dot product means the winding is reversed, and swapping two corners turns it round.
  if (glm::dot(glm::cross(b - a, c - a), centroid - inside) < 0.f) std::swap(b, c);
  // Computed after the swap so that the normal agrees with the final winding. The three corners
  // must span an area, as a zero cross product cannot be normalised.
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  mesh.triangles.push_back({{a, b, c}, {n, n, n}, material});
}

// Splits the quad along a-c. The corners must follow its outline, but either direction will do,
// since each half is wound separately.
void addQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
  addOutward(mesh, a, b, c, inside);
  addOutward(mesh, a, c, d, inside);
}

// The quad a-b-c-d cut into n by n smaller quads (bilinear, so tapered faces stay flat).
void addGrid(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside, int n) {
  auto at = [&](int i, int j) {
    // u runs from a towards b and from d towards c, v from the a-b edge to the d-c edge. With n =
    // 2, at(1, 1) is the middle of the quad, and the grid yields 4 quads or 8 triangles.
    const float u = static_cast<float>(i) / static_cast<float>(n);
    const float v = static_cast<float>(j) / static_cast<float>(n);
    return glm::mix(glm::mix(a, b, u), glm::mix(d, c, u), v);
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) addQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), inside);
  }
}

}  // namespace

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
  // the plain matrix would tilt them. It needs an invertible transform, so no axis may be scaled
  // to 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
  // A model's parts are each one shape appended to an empty mesh and kept for the whole run: sized
  // to fit, rather than up to twice that by growing triangle by triangle.
  const std::size_t needed = triangles.size() + other.triangles.size();
  // Growing to at least double keeps repeated appends cheap: a full mesh of 100 that takes 10 more
  // reserves 200, not 110.
  if (triangles.capacity() < needed) triangles.reserve(std::max(needed, 2 * triangles.capacity()));
  for (const MeshTriangle& tri : other.triangles) {
    MeshTriangle moved = tri;
    for (int i = 0; i < 3; ++i) {
      moved.p[i] = glm::vec3(transform * glm::vec4(tri.p[i], 1.f));
      moved.n[i] = glm::normalize(normalMatrix * tri.n[i]);
    }
    // A reflection reverses the winding, which would turn the outside in. Swapping two corners
    // restores it, and their normals move along to stay with their points.
    if (mirrored) {
      std::swap(moved.p[1], moved.p[2]);
      std::swap(moved.n[1], moved.n[2]);
    }
    triangles.push_back(moved);
  }
}

Mesh makeBox(glm::vec3 size, const ShapeOptions& options) {
  const int divisions = std::max(options.divisions, 1);
  const glm::vec3 h = size * 0.5f;
  // Taper narrows only the top, in x and z. A size of 2 on each axis with taper 0.5 gives a bottom
  // reaching 1 from the axis and a top reaching 0.5.
  const glm::vec2 t = glm::vec2(h.x, h.z) * options.taper;
  const std::array<glm::vec3, 4> bottom = {{{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}}};
  const std::array<glm::vec3, 4> top = {{{-t.x, h.y, -t.y}, {t.x, h.y, -t.y}, {t.x, h.y, t.y}, {-t.x, h.y, t.y}}};
  Mesh mesh;
  const glm::vec3 inside(0.f);
  if (!options.open) {
    addGrid(mesh, bottom[0], bottom[1], bottom[2], bottom[3], inside, divisions);
    addGrid(mesh, top[0], top[1], top[2], top[3], inside, divisions);
  }
  // Each wall joins corner i to the next, wrapping from 3 to 0; this relies on bottom and top
  // listing their corners in the same order.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t j = (i + 1) % 4;
    addGrid(mesh, bottom[i], bottom[j], top[j], top[i], inside, divisions);
  }
  return mesh;
}

Mesh makeSphere(glm::vec3 size, const ShapeOptions& options) {
  const int segments = std::max(options.segments, 3);
  const int rings = std::max(options.rings, 2);
  const glm::vec3 radius = size * 0.5f;
  // Rings run from the top pole down to the cut (the bottom pole when the sphere is whole).
  const float lowest = std::acos(std::clamp(options.cut, -1.f, 1.f));
  // The cut is a height on the unit sphere: 0 gives an angle of 90 degrees and leaves the top
  // half, while -1 or less reaches the bottom pole. The opening left by a cut gets no cap.
  const bool whole = options.cut <= -1.f;
  auto point = [&](int ring, int segment) {
    const float theta = lowest * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const glm::vec3 unit(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    return unit * radius;
  };
  // The ellipsoid's normal is the position divided by the squared radii.
  auto normalAt = [&](glm::vec3 p) { return glm::normalize(p / (radius * radius)); };
  Mesh mesh;
  mesh.smooth = true;
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      const glm::vec3 a = point(ring, segment), b = point(ring, segment + 1);
      const glm::vec3 c = point(ring + 1, segment + 1), d = point(ring + 1, segment);
      // At the top pole a and b coincide, so this half would have no area and no normal. The other
      // half has the same trouble at the bottom pole, where c and d meet, but only on a whole
      // sphere.
      if (ring > 0) addOutward(mesh, a, b, c, glm::vec3(0.f));
      if (ring < rings - 1 || !whole) addOutward(mesh, a, c, d, glm::vec3(0.f));
    }
  }
  // Replaces the face normals set by addOutward with those of the ellipsoid, so neighbouring
  // triangles agree at shared corners.
  for (MeshTriangle& tri : mesh.triangles) {
    for (int i = 0; i < 3; ++i) tri.n[i] = normalAt(tri.p[i]);
  }
  return mesh;
}

Mesh makeCylinder(float bottomRadius, float topRadius, float height, const ShapeOptions& options) {
  const int segments = std::max(options.segments, 3);
  const float h = height * 0.5f;
  Mesh mesh;
  const glm::vec3 inside(0.f);
  const glm::vec3 bottomCentre(0.f, -h, 0.f), topCentre(0.f, h, 0.f);
  auto ring = [&](float radius, float y, int segment) {
    const float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return glm::vec3(std::cos(phi) * radius, y, std::sin(phi) * radius);
  };
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 b0 = ring(bottomRadius, -h, s), b1 = ring(bottomRadius, -h, s + 1);
    const glm::vec3 t0 = ring(topRadius, h, s), t1 = ring(topRadius, h, s + 1);
    if (!options.open) addOutward(mesh, bottomCentre, b0, b1, inside);
    // A top radius of 0 makes a cone: the upper ring shrinks to one point, so each wall is a
    // single triangle and there is no lid.
    if (topRadius > 0.f) {
      if (!options.open) addOutward(mesh, topCentre, t0, t1, inside);
      addQuad(mesh, b0, b1, t1, t0, inside);
    } else {
      addOutward(mesh, b0, b1, topCentre, inside);
    }
  }
  return mesh;
}

// Starts from an icosahedron, whose corners come from the golden ratio g, and pushes the points of
// its subdivided faces out to radius 1. Five faces meet at each of the 12 corners, so the corner
// triangles, given material 1, form 12 five-sided patches; the rest get material 0.
Mesh makePatchedSphere() {
  const float g = (1.f + std::sqrt(5.f)) * 0.5f;
  const std::array<glm::vec3, 12> corners = {{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0},
                                               {0, -1, g}, {0, 1, g}, {0, -1, -g}, {0, 1, -g},
                                               {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
  const std::array<std::array<int, 3>, 20> faces = {{{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                                      {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                      {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                                      {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}}};
  constexpr int kSplit = 3;
  Mesh mesh;
  mesh.smooth = true;
  for (const auto& face : faces) {
    const glm::vec3 a = corners[static_cast<std::size_t>(face[0])];
    const glm::vec3 b = corners[static_cast<std::size_t>(face[1])];
    const glm::vec3 c = corners[static_cast<std::size_t>(face[2])];
    // Grid point (i, j) of the face: i steps from a towards b, j from a towards c.
    auto at = [&](int i, int j) {
      const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / kSplit) + (c - a) * (static_cast<float>(j) / kSplit);
      return glm::normalize(p);
    };
    // With kSplit 3 a face yields 6 upward and 3 downward triangles, 180 over the 20 faces. The
    // downward ones fill the gaps between the upward ones, so the last diagonal has none.
    for (int i = 0; i < kSplit; ++i) {
      for (int j = 0; j + i < kSplit; ++j) {
        // Upward sub-triangle; it touches a corner when one of its points is a face corner.
        const bool touchesCorner = (i == 0 && j == 0) || (i + 1 == kSplit && j == 0) || (i == 0 && j + 1 == kSplit);
        addOutward(mesh, at(i, j), at(i + 1, j), at(i, j + 1), glm::vec3(0.f), touchesCorner ? 1 : 0);
        if (i + j + 1 < kSplit) addOutward(mesh, at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), glm::vec3(0.f), 0);
      }
    }
  }
  for (MeshTriangle& tri : mesh.triangles) {
    // On a unit sphere round the origin a point is its own normal.
    for (int i = 0; i < 3; ++i) tri.n[i] = tri.p[i];
  }
  return mesh;
}

// Moves one triangle to world space and appends it only if it faces the camera, returning whether
// it did; edge-on triangles are dropped too. The normal matrix and the mirrored flag must both be
// derived from the same world matrix.
bool appendFacing(const MeshTriangle& tri, const glm::mat4& world, const glm::mat3& normalMatrix, bool mirrored,
                  std::vector<MeshTriangle>& out) {
  MeshTriangle moved = tri;
  for (int i = 0; i < 3; ++i) {
    moved.p[i] = glm::vec3(world * glm::vec4(tri.p[i], 1.f));
    // Left at whatever length the matrix gives, unlike in Mesh::append; shadePoint normalises the
    // normal it receives.
    moved.n[i] = normalMatrix * tri.n[i];
  }
  if (mirrored) {
    std::swap(moved.p[1], moved.p[2]);
    std::swap(moved.n[1], moved.n[2]);
  }
  // The camera looks along +z: faces whose outside points to +z show their backs.
  if (glm::cross(moved.p[1] - moved.p[0], moved.p[2] - moved.p[0]).z >= 0.f) return false;
  out.push_back(moved);
  return true;
}

void appendFacingCamera(const Mesh& mesh, const glm::mat4& world, std::vector<MeshTriangle>& out) {
  // The inverse and determinant are worked out once for the whole mesh. Results are added after
  // whatever out already holds.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.f;
  for (const MeshTriangle& tri : mesh.triangles) appendFacing(tri, world, normalMatrix, mirrored, out);
}


std::size_t submitWorldTriangles(Batcher& batcher, std::span<const MeshTriangle> triangles, bool smooth,
                                 std::span<const Surface> surfaces) {
  // Without this check, size() - 1 below would wrap round and the lookup would read from an empty
  // span.
  if (surfaces.empty()) return 0;
  std::size_t drawn = 0;
  for (const MeshTriangle& tri : triangles) {
    // A material beyond the list uses the last surface, so a single surface paints both materials
    // of a patched sphere.
    const Surface& surface = surfaces[std::min<std::size_t>(tri.material, surfaces.size() - 1)];
    const bool shown = smooth ? batcher.addLitSmooth(tri.p, tri.n, surface) : batcher.addLit(tri.p, surface);
    if (shown) ++drawn;
  }
  return drawn;
}

// Opens no group itself, so the triangles join the batcher's current one. The result counts
// triangles the batcher accepted, not those in the mesh.
std::size_t submitMesh(Batcher& batcher, const Mesh& mesh, const glm::mat4& world, std::span<const Surface> surfaces) {
  std::vector<MeshTriangle> facing;
  facing.reserve(mesh.triangles.size());
  appendFacingCamera(mesh, world, facing);
  return submitWorldTriangles(batcher, facing, mesh.smooth, surfaces);
}

}  // namespace vt::render
