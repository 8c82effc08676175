#pragma once
// The meshes of the last few rounded shapes, kept by what they are built from: a screen that
// draws the same shapes again (every frame where there are no textures) moves a kept mesh into
// place instead of working its outlines, rings and runs out anew.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/ui/shape_mesh.hpp"

namespace vt::ui {

/// What a shape's mesh is built from, all from its origin: equal keys build equal meshes.
struct ShapeMeshKey {
  std::int32_t painter = 0;
  std::int32_t wholePixels = 0;
  SDL_FRect rect{};
  float radius = 0;
  float size = 0;
  SDL_Color first{};
  SDL_Color second{};
  SDL_Rect hidden{};
};

class ShapeMeshMemo {
 public:
  /// Meshes kept at the most. A screen of more keeps the first ones it draws rather than
  /// trading them round, which would keep none.
  static constexpr std::size_t kCapacity = 48;

  /// The mesh kept for `key`, placed at `origin`; null when there is none.
  const ShapeMesh* find(const ShapeMeshKey& key, SDL_Point origin);
  /// Keeps `mesh`, built from `key`, when there is room or a mesh not drawn this frame to give
  /// up: returns the kept mesh, or null with `mesh` left as it was.
  const ShapeMesh* keep(const ShapeMeshKey& key, ShapeMesh&& mesh);
  /// Closes a frame: drops the meshes drawn neither in it nor in the one before.
  void endFrame();
  /// While a cache keeps the still shapes as textures (held by each ShapeCache that can), a mesh
  /// would be drawn once or never again: none is kept, and nothing is held.
  void holdOff() { ++heldOff_; }
  void resume() { heldOff_ = heldOff_ > 0 ? heldOff_ - 1 : 0; }
  bool keeping() const { return heldOff_ == 0; }
  /// Meshes kept now.
  std::size_t size() const { return entries_.size(); }
  /// Lookups that found a kept mesh, since creation.
  std::uint64_t found() const { return found_; }

 private:
  struct Entry {
    ShapeMeshKey key;
    ShapeMesh mesh;
    std::uint64_t used = 0;
  };
  std::vector<Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t found_ = 0;
  int heldOff_ = 0;
};

}  // namespace vt::ui
