#pragma once
// Small triangle meshes in local space, the low-poly shapes they are built from, and their
// submission to the batcher under a world matrix.
#include "platform/render/lighting.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace vt::render {

class Batcher;

struct MeshTriangle {
  /// Corners, wound so that cross(p1 - p0, p2 - p0) points outside.
  glm::vec3 p[3];
  /// Corner normals, used by smooth meshes.
  glm::vec3 n[3];
  /// Index into the surfaces given at submission.
  std::uint8_t material = 0;
};

struct Mesh {
  std::vector<MeshTriangle> triangles;
  /// Shade per vertex from the corner normals instead of per face.
  bool smooth = false;

  /// Appends `other`'s triangles moved by `transform`.
  void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.f));
};

/// Options of the generated shapes.
struct ShapeOptions {
  /// Box: the top face (+y) scaled in x and z; (1, 1) is a plain box, smaller values taper it.
  /// Cylinder: x scales the top radius.
  glm::vec2 taper{1.f, 1.f};
  /// Box: cuts per face edge; smaller triangles light and sort more evenly.
  int divisions = 1;
  /// Sphere and cylinder: sides around y.
  int segments = 8;
  /// Sphere: bands from pole to pole.
  int rings = 6;
  /// Box and cylinder: leave out the top and bottom faces, making a band to wrap around another part.
  bool open = false;
  /// Sphere: keep only what lies above this height, as a share of the radius (-1 keeps it whole);
  /// makes caps such as hair.
  float cut = -1.f;
};

/// A box of `size` centred on the origin.
Mesh makeBox(glm::vec3 size, const ShapeOptions& options = {});
/// An ellipsoid of diameters `size` centred on the origin.
Mesh makeSphere(glm::vec3 size, const ShapeOptions& options = {});
/// A cylinder along y, `height` tall, centred on the origin, with bottom and top radii (a zero top
/// radius makes a cone).
Mesh makeCylinder(float bottomRadius, float topRadius, float height, const ShapeOptions& options = {});
/// A unit-radius sphere: an icosahedron split three ways per edge. The triangles at its twelve
/// corners form pentagon patches and get material 1; the rest get material 0.
Mesh makePatchedSphere();

/// Appends to `out` the triangles of `mesh` moved by `world` that face the camera (which looks
/// along +z).
void appendFacingCamera(const Mesh& mesh, const glm::mat4& world, std::vector<MeshTriangle>& out);
/// Appends `tri` moved by `world` to `out` if it then faces the camera; true when it did.
/// `normalMatrix` and `mirrored` are those of `world` (as appendFacingCamera works them out).
bool appendFacing(const MeshTriangle& tri, const glm::mat4& world, const glm::mat3& normalMatrix, bool mirrored,
                  std::vector<MeshTriangle>& out);
/// Adds world-space triangles to the batcher, lit with `surfaces` indexed by their material.
std::size_t submitWorldTriangles(Batcher& batcher, std::span<const MeshTriangle> triangles, bool smooth,
                                 std::span<const Surface> surfaces);

/// Draws `mesh` under `world` with `surfaces` indexed by each triangle's material.
/// Returns the number of triangles that faced the camera.
std::size_t submitMesh(Batcher& batcher, const Mesh& mesh, const glm::mat4& world, std::span<const Surface> surfaces);

}  // namespace vt::render
