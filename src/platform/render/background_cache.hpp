#pragma once
// The still part of a match frame, the pitch with its goals, kept in a texture and redrawn only
// when what it shows changes. On a software renderer one copy costs far less than filling the
// whole screen with blended triangles again every frame.
#include "platform/render/batcher.hpp"
#include "platform/render/goal.hpp"
#include "platform/render/pitch.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <vector>

namespace vt::render {

/// One goal mouth and the goal around it.
struct GoalView {
  /// The mouth's strip on the pitch.
  Rect mouth;
  /// The mouth's colour.
  glm::vec4 color{1.f};
  /// The goal's frame and net, already fitted around the mouth.
  GoalDef goal{};
};

/// Everything the background shows; two equal definitions draw the same pixels.
struct BackgroundDef {
  /// Size of the target in pixels.
  glm::ivec2 viewport{0};
  Camera camera{};
  Light light{};
  PitchDef pitch{};
  std::vector<GoalView> goals;

  bool operator==(const BackgroundDef& other) const;
};

/// Submits the background to `batcher` (between its begin and flush): the pitch, then each goal.
void drawBackground(Batcher& batcher, const BackgroundDef& def);

class BackgroundCache {
 public:
  /// A cache for `renderer`, which must outlive it.
  explicit BackgroundCache(SDL_Renderer* renderer);
  ~BackgroundCache();
  BackgroundCache(const BackgroundCache&) = delete;
  BackgroundCache& operator=(const BackgroundCache&) = delete;

  /// Puts the background on the renderer's current target: a copy of the texture when `def` is
  /// what it holds, else redrawn into it first with `batcher` (which must draw on the same
  /// renderer). Without render-target support it is drawn straight, every time.
  void draw(Batcher& batcher, const BackgroundDef& def);
  /// How often the background has been drawn anew.
  int redrawCount() const { return redraws_; }

 private:
  bool ensureTexture(glm::ivec2 size);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  glm::ivec2 textureSize_{0};
  BackgroundDef held_{};
  bool valid_ = false;
  int redraws_ = 0;
};

}  // namespace vt::render
