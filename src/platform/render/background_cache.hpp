#pragma once
// The still part of a frame, the backdrop under the scene (the ground, say), kept in a texture and
// painted again only when what it shows changes. On a software renderer one copy costs far less
// than filling the whole screen with blended triangles again every frame. Where the renderer draws
// into a surface we know, the picture is kept as runs of one colour instead (when they are small)
// and written straight in: the texture is 2 MB at 540x960, the pitch's runs 120 KB.
#include "platform/render/batcher.hpp"
#include "platform/render/run_picture.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <memory>
#include <optional>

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

  /// Puts `backdrop` seen through `view` on the renderer's current target: what it holds when
  /// that is the same, else painted into a texture first with `batcher` (which must draw on the
  /// same renderer). Without render-target support it is painted straight, every time.
  /// `shift` moves the picture by whole pixels (a shaking view); the edge it uncovers repeats the
  /// picture's outermost rows and columns.
  void draw(Batcher& batcher, const BackgroundView& view, std::shared_ptr<const Backdrop> backdrop,
            glm::ivec2 shift = {0, 0});
  /// How often the background has been painted anew.
  int redrawCount() const { return redraws_; }
  /// Bytes the kept picture takes: its runs, or its texture's four a pixel.
  std::size_t heldBytes() const;

 private:
  bool ensureTexture(glm::ivec2 size);
  bool holds(const BackgroundView& view, const Backdrop& backdrop) const;
  /// Paints `backdrop` into the texture and keeps it, as runs if it can; false without a texture.
  bool repaint(Batcher& batcher, const BackgroundView& view, std::shared_ptr<const Backdrop> backdrop);
  /// Writes the runs into the renderer's surface; false where the renderer's drawing does not
  /// land there one to one.
  bool writeRuns(glm::ivec2 shift);
  /// Puts the runs back into a texture, for a renderer that no longer lets them be written.
  bool textureFromRuns();
  /// Copies the texture moved by `shift`, its edge stretched over what the move uncovers.
  void copyShifted(glm::ivec2 shift);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  glm::ivec2 textureSize_{0};
  /// The picture as runs, when it is kept so (then there is no texture).
  std::optional<RunPicture> runs_;
  BackgroundView heldView_{};
  std::shared_ptr<const Backdrop> held_;
  int redraws_ = 0;
};

}  // namespace vt::render
