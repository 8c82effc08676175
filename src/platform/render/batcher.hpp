#pragma once
// Collects world-space triangles for one frame, projects and shades them, sorts them back to front
// and draws them with SDL_RenderGeometry.
//
// Triangles live in groups (a model, a ball, a particle system). Groups draw layer by layer; inside
// the World layer they go far to near by their anchor, and a group's own triangles go far to near
// by their centre depth. This painter's order is enough for small convex-ish meshes.
#include "platform/render/camera.hpp"
#include "platform/render/lighting.hpp"
#include "platform/sdl/triangle_canvas.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vt::render {

class StampCache;

enum class Layer : std::uint8_t {
  Ground,   ///< the pitch and what lies flat on it; drawn in submission order
  World,    ///< 3D things; sorted by depth
  Overlay,  ///< world-space effects over everything; drawn in submission order
};

enum class Blend : std::uint8_t {
  Alpha,     ///< ordinary transparency (opaque triangles skip blending)
  Additive,  ///< light adds up: glows, sparks
};

struct GroupDef {
  /// Which pass the group belongs to.
  Layer layer = Layer::World;
  /// Sort point of the group in the World layer: larger z draws first, then larger y (things further
  /// up the screen lean away from the camera).
  glm::vec3 anchor{0.f};
  /// Sort the group's triangles far to near (off for strips that are already in order).
  bool sortTriangles = true;
  /// Texture sampled by the group's flat triangles (nullptr for plain colour).
  SDL_Texture* texture = nullptr;
  /// How the group's colour meets what is behind it.
  Blend blend = Blend::Alpha;
  /// The group may be copied from a kept stamp (see StampCache), only with Alpha blending:
  /// textured, it is quads of one colour each (two triangles a quad, as drawShadow adds them);
  /// untextured, it is one translucent colour in triangles that do not overlap (a sprite).
  bool stamped = false;
};

class Batcher {
 public:
  /// Draws into `renderer`, which must outlive the batcher.
  explicit Batcher(SDL_Renderer* renderer);
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  /// Starts a frame seen through `camera` and lit by `light`; drops anything not flushed.
  void begin(const Camera& camera, const Light& light = {});
  /// The camera of the current frame.
  const Camera& camera() const { return camera_; }
  /// The light of the current frame.
  const Light& light() const { return light_; }
  /// The target renderer.
  SDL_Renderer* renderer() const { return renderer_; }

  /// Opens a group; later triangles join it until the next beginGroup.
  void beginGroup(const GroupDef& def);

  /// Adds a flat-shaded triangle; returns false when it faces away from the camera and was culled.
  /// The face's outside is the side of cross(p1 - p0, p2 - p0).
  bool addLit(const glm::vec3 (&p)[3], const Surface& surface);
  /// Adds a triangle shaded per vertex from the given normals; culled like addLit.
  bool addLitSmooth(const glm::vec3 (&p)[3], const glm::vec3 (&normals)[3], const Surface& surface);
  /// Adds an unlit triangle with per-vertex colours (and texture coordinates for textured groups).
  void addFlat(const glm::vec3 (&p)[3], const glm::vec4 (&colors)[3], const glm::vec2 (&uv)[3]);
  /// Adds an unlit single-colour triangle.
  void addFlat(const glm::vec3 (&p)[3], glm::vec4 color);
  /// Adds a triangle already shaded, with its corner colours in bytes; nothing is culled.
  void addShaded(const glm::vec3 (&p)[3], const SDL_Color (&colors)[3]);

  /// Whole pixels that something opaque drawn after the next flush covers (a window of the UI):
  /// groups lying wholly inside are not drawn, as nothing of them would show. Empty for none.
  void setCover(const SDL_Rect& cover) { cover_ = cover; }

  /// Sorts and draws everything added since begin(), then empties the batch.
  void flush();

  /// Triangles waiting for the next flush.
  std::size_t pendingTriangles() const { return triangles_.size(); }
  /// SDL_RenderGeometry calls made by the last flush.
  std::size_t lastDrawCalls() const { return lastDrawCalls_; }
  /// Groups the last flush left out under the cover.
  std::size_t lastCoveredGroups() const { return lastCovered_; }
  /// Quads and untextured groups the last flush copied from stamps.
  std::size_t lastStampCopies() const { return lastStampCopies_; }
  /// A digest of everything the last flush drew (the triangles, in order, with their textures
  /// and blending): two flushes with the same key put the same pixels on the same picture.
  std::uint64_t lastDrawKey() const { return lastKey_; }
  /// Stamps held now (none off the software renderer).
  std::size_t stampCount() const;

  /// A white soft round sprite (alpha falls off from the centre), made once per batcher.
  SDL_Texture* softDotTexture();
  /// A white solid disc with a smooth rim, made once per batcher.
  SDL_Texture* roundDotTexture();

 private:
  struct Triangle {
    SDL_Vertex v[3];
    float depth;
    bool opaque;
  };
  struct Group {
    GroupDef def;
    std::size_t first;
    std::size_t count;
    std::size_t order;
  };

  void ensureGroup(const glm::vec3 (&p)[3]);
  bool covered(const Group& group) const;
  void push(const glm::vec3 (&p)[3], const glm::vec4 (&colors)[3], const glm::vec2 (&uv)[3]);
  void push(const glm::vec3 (&p)[3], const SDL_Color (&colors)[3], const glm::vec2 (&uv)[3]);
  void drawRun(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture, Blend blend, bool opaque);
  SDL_Texture* makeDot(float (*alphaAt)(float radius));

  SDL_Renderer* renderer_;
  Camera camera_;
  Light light_;
  std::vector<Triangle> triangles_;
  std::vector<Group> groups_;
  std::size_t lastDrawCalls_ = 0;
  std::size_t lastStampCopies_ = 0;
  std::size_t lastCovered_ = 0;
  std::uint64_t lastKey_ = 0;
  SDL_Rect cover_{};
  std::unique_ptr<StampCache> stamps_;
  // Fills untextured runs in place of SDL's triangle filling on the software renderer.
  std::unique_ptr<sdl::TriangleCanvas> canvas_;
  SDL_Texture* softDot_ = nullptr;
  SDL_Texture* roundDot_ = nullptr;
};

}  // namespace vt::render
