#include "platform/render/model_draw.hpp"

#include "platform/render/batcher.hpp"
#include "platform/render/color.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/part_order.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace vt::render {

struct ModelDrawer::Shape {
  struct Triangle {
    /// The part and its mesh triangle, placed anew for each model so that corners land exactly
    /// where drawModel puts them.
    std::uint32_t part;
    std::uint32_t index;
    SDL_Color colors[3];
  };
  // What the shape was made from; the world's translation is not part of it.
  const ModelAsset* model = nullptr;
  std::string state;
  float speed = 0.f;
  float time = 0.f;
  glm::mat4 turn{1.f};
  Light light{};
  /// The joints' poses, in model space.
  std::vector<glm::mat4> pose;
  std::vector<Triangle> triangles;
  /// Each triangle's corners under the matrix the shape was made with.
  std::vector<std::array<glm::vec3, 3>> corners;
  std::uint64_t lastFrame = 0;

  bool matches(const ModelAsset& m, const glm::mat4& t, const AnimationState& a, const Light& l) const {
    return model == &m && state == a.state && speed == a.speed && time == a.time && sameTurn(turn, t) &&
           std::memcmp(&light, &l, sizeof(Light)) == 0;
  }

  // Objects turned alike by one parent get world matrices that differ in their last bits; that
  // changes no face's facing, order or shade that anyone could see.
  static bool sameTurn(const glm::mat4& a, const glm::mat4& b) {
    constexpr float kTolerance = 1e-5f;
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        if (std::abs(a[c][r] - b[c][r]) > kTolerance * std::max(1.f, std::abs(a[c][r]))) return false;
      }
    }
    return true;
  }
};

namespace {

// More shapes than models in a frame means endFrame() is not being called; the oldest go.
constexpr std::size_t kMaxShapes = 32;

// Poses `model` under `world`, keeps the faces that face the camera, orders the parts far to near
// and shades every corner: everything about drawing it but the projection.
void makeShape(const ModelAsset& model, const glm::mat4& world, const AnimationState& animation, const Light& light,
               ModelDrawer::Shape& shape) {
  shape.pose = computePose(model, animation);
  const std::vector<glm::mat4>& pose = shape.pose;

  // Every part's camera-facing triangles, kept side by side so the parts can be ordered first.
  std::vector<MeshTriangle> triangles;
  std::vector<std::uint32_t> indexOf;
  std::vector<std::size_t> firstOf(model.parts.size() + 1, 0);
  std::vector<float> depthOf(model.parts.size(), 0.f);
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    const glm::mat4 partWorld = world * pose[static_cast<std::size_t>(part.joint)];
    firstOf[i] = triangles.size();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(partWorld)));
    const bool mirrored = glm::determinant(glm::mat3(partWorld)) < 0.f;
    for (std::size_t k = 0; k < part.mesh.triangles.size(); ++k) {
      if (appendFacing(part.mesh.triangles[k], partWorld, normalMatrix, mirrored, triangles)) {
        indexOf.push_back(static_cast<std::uint32_t>(k));
      }
    }
    depthOf[i] = (partWorld * glm::vec4(part.center, 1.f)).z;
  }
  firstOf[model.parts.size()] = triangles.size();

  std::vector<PartView> views(model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    views[i].triangles = std::span<const MeshTriangle>(triangles).subspan(firstOf[i], firstOf[i + 1] - firstOf[i]);
    views[i].depth = depthOf[i];
  }

  shape.triangles.clear();
  shape.triangles.reserve(triangles.size());
  shape.corners.clear();
  shape.corners.reserve(triangles.size());
  for (const std::size_t i : orderFarToNear(views)) {
    const ModelPart& part = model.parts[i];
    for (std::size_t k = firstOf[i]; k < firstOf[i + 1]; ++k) {
      const MeshTriangle& tri = triangles[k];
      ModelDrawer::Shape::Triangle& out = shape.triangles.emplace_back();
      out.part = static_cast<std::uint32_t>(i);
      out.index = indexOf[k];
      shape.corners.push_back({tri.p[0], tri.p[1], tri.p[2]});
      if (part.mesh.smooth) {
        for (int c = 0; c < 3; ++c) out.colors[c] = toSdlColor(shadePoint(light, part.surface, tri.n[c]));
      } else {
        const SDL_Color c = toSdlColor(shadePoint(light, part.surface, glm::cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0])));
        std::fill(std::begin(out.colors), std::end(out.colors), c);
      }
    }
  }
}

// Adds `shape` placed by `world` as one group; parts are convex with their back faces gone, so
// within a part nothing overlaps and the part order is the triangle order.
std::size_t submit(Batcher& batcher, const ModelAsset& model, const ModelDrawer::Shape& shape, const glm::mat4& world) {
  GroupDef group;
  group.anchor = glm::vec3(world * glm::vec4(model.center(), 1.f));
  group.sortTriangles = false;
  batcher.beginGroup(group);
  std::vector<glm::mat4> partWorld(model.parts.size());
  std::vector<char> mirrored(model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    partWorld[i] = world * shape.pose[static_cast<std::size_t>(model.parts[i].joint)];
    mirrored[i] = glm::determinant(glm::mat3(partWorld[i])) < 0.f;
  }
  for (const ModelDrawer::Shape::Triangle& tri : shape.triangles) {
    const MeshTriangle& source = model.parts[tri.part].mesh.triangles[tri.index];
    const glm::mat4& m = partWorld[tri.part];
    glm::vec3 p[3];
    for (int i = 0; i < 3; ++i) p[i] = glm::vec3(m * glm::vec4(source.p[i], 1.f));
    if (mirrored[tri.part]) std::swap(p[1], p[2]);
    batcher.addShaded(p, tri.colors);
  }
  return shape.triangles.size();
}

}  // namespace

std::size_t drawModel(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation) {
  ModelDrawer::Shape shape;
  makeShape(model, world, animation, batcher.light(), shape);
  GroupDef group;
  group.anchor = glm::vec3(world * glm::vec4(model.center(), 1.f));
  group.sortTriangles = false;
  batcher.beginGroup(group);
  for (std::size_t i = 0; i < shape.triangles.size(); ++i) {
    const glm::vec3 p[3] = {shape.corners[i][0], shape.corners[i][1], shape.corners[i][2]};
    batcher.addShaded(p, shape.triangles[i].colors);
  }
  return shape.triangles.size();
}

ModelDrawer::ModelDrawer() = default;
ModelDrawer::~ModelDrawer() = default;

std::size_t ModelDrawer::draw(Batcher& batcher, const ModelAsset& model, const glm::mat4& world, const AnimationState& animation) {
  glm::mat4 turn = world;
  turn[3] = glm::vec4(0.f, 0.f, 0.f, 1.f);
  const Light& light = batcher.light();
  auto found = std::find_if(shapes_.begin(), shapes_.end(),
                            [&](const auto& shape) { return shape->matches(model, turn, animation, light); });
  if (found == shapes_.end()) {
    if (shapes_.size() >= kMaxShapes) shapes_.erase(shapes_.begin());
    auto shape = std::make_unique<Shape>();
    shape->model = &model;
    shape->state = animation.state;
    shape->speed = animation.speed;
    shape->time = animation.time;
    shape->turn = turn;
    shape->light = light;
    makeShape(model, turn, animation, light, *shape);
    ++made_;
    shapes_.push_back(std::move(shape));
    found = shapes_.end() - 1;
  }
  (*found)->lastFrame = frame_;
  return submit(batcher, model, **found, world);
}

void ModelDrawer::endFrame() {
  std::erase_if(shapes_, [this](const auto& shape) { return shape->lastFrame != frame_; });
  ++frame_;
}

}  // namespace vt::render
