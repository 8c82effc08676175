#pragma once
// The still part of a frame, the backdrop under the scene (the ground, say), kept in a texture and
// painted again only when what it shows changes. On a software renderer one copy costs far less
// than filling the whole screen with blended triangles again every frame.
#include "platform/render/batcher.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <memory>

namespace vt::render {

/// One frame's backdrop, as the game describes it.
class Backdrop {
 public:
  virtual ~Backdrop() = default;
  /// True when this paints the same pixels as `other` (the backdrop painted before) under the
  /// same camera and light.
  virtual bool sameAs(const Backdrop& other) const = 0;
  /// Submits the backdrop to `batcher` (between its begin and flush). It must cover the whole
  /// view: nothing is cleared under it.
  virtual void paint(Batcher& batcher) const = 0;
};

/// What a cached background is painted with.
struct BackgroundView {
  /// Size of the target in pixels.
  glm::ivec2 viewport{0};
  Camera camera{};
  Light light{};
};

class BackgroundCache {
 public:
  /// A cache for `renderer`, which must outlive it.
  explicit BackgroundCache(SDL_Renderer* renderer);
  ~BackgroundCache();
  BackgroundCache(const BackgroundCache&) = delete;
  BackgroundCache& operator=(const BackgroundCache&) = delete;

  /// Puts `backdrop` seen through `view` on the renderer's current target: a copy of the texture
  /// when that is what it holds, else painted into it first with `batcher` (which must draw on
  /// the same renderer). Without render-target support it is painted straight, every time.
  /// `shift` moves the picture by whole pixels (a shaking view); the edge it uncovers repeats the
  /// picture's outermost rows and columns.
  void draw(Batcher& batcher, const BackgroundView& view, std::shared_ptr<const Backdrop> backdrop,
            glm::ivec2 shift = {0, 0});
  /// How often the background has been painted anew.
  int redrawCount() const { return redraws_; }

 private:
  bool ensureTexture(glm::ivec2 size);
  bool holds(const BackgroundView& view, const Backdrop& backdrop) const;
  /// Copies the texture moved by `shift`, its edge stretched over what the move uncovers.
  void copyShifted(glm::ivec2 shift);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  glm::ivec2 textureSize_{0};
  BackgroundView heldView_{};
  std::shared_ptr<const Backdrop> held_;
  int redraws_ = 0;
};

}  // namespace vt::render
