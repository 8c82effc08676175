#pragma once
// A character model as loaded from its file: a joint hierarchy with meshes hung on the joints.
#include "platform/render/lighting.hpp"
#include "platform/render/mesh.hpp"

#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vt::render {

/// How a joint moves in the "Running" state, as a turn about its own x axis.
struct JointMotion {
  /// Peak swing either way, in degrees.
  float swing = 0.f;
  /// Where in the stride the swing peaks forward, as a fraction of a stride (0..1).
  float phase = 0.f;
  /// Angle held for the whole run, in degrees (bent elbows, a forward lean).
  float offset = 0.f;
  /// Swing to one side only (knees bend but never overstretch).
  bool oneSided = false;
  /// Rise along y at mid-stride, twice per stride, in model units.
  float bob = 0.f;
};

struct Joint {
  std::string name;
  /// Index of the parent joint, or -1 for the root.
  int parent = -1;
  /// Pivot in the parent's space (model space for the root).
  glm::vec3 position{0.f};
  /// Rest rotation in degrees about x, y and z (applied z, then x, then y).
  glm::vec3 rest{0.f};
  /// Motion while running.
  JointMotion run;
};

struct ModelPart {
  /// The joint the part hangs on.
  int joint = 0;
  /// Triangles in the joint's space.
  Mesh mesh;
  /// Colour and shine.
  Surface surface;
  /// Middle of the part's mesh in the joint's space; parts draw far to near by it.
  glm::vec3 center{0.f};
  /// The palette key (or literal colour) the file gave, kept for tools and tests.
  std::string colorName;
};

struct ModelAsset {
  /// The model's resource name (its file name without extension).
  std::string name;
  /// The file it came from.
  std::filesystem::path source;
  /// Strides per second per unit of the "Speed_f" parameter.
  float strideRate = 3.5f;
  /// Named colours of the model (skin, hair, shirt, trim, shorts, socks, boots, ...).
  std::map<std::string, glm::vec4, std::less<>> palette;
  /// Joints, each after its parent.
  std::vector<Joint> joints;
  std::vector<ModelPart> parts;
  /// Rest-pose bounds in model space (before the world matrix).
  glm::vec3 boundsMin{0.f};
  glm::vec3 boundsMax{0.f};

  /// Index of the joint called `name`, or -1.
  int jointIndex(std::string_view name) const;
  /// Centre of the rest-pose bounds in model space.
  glm::vec3 center() const { return (boundsMin + boundsMax) * 0.5f; }
};

}  // namespace vt::render
